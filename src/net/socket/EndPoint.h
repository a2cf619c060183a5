#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Net {

/// A host's address. Sockets are IPv4; the other family exists because the resolver may answer with it.
struct IPAddress {
    std::array<std::uint8_t, 16> Octets{}; ///< In network order; IPv4 uses the first four.
    bool IsV6 = false;

    static constexpr IPAddress Any() { return {}; }
    static constexpr IPAddress Loopback() { return {.Octets = {127, 0, 0, 1}}; }

    /// The system resolver's answers for a name or an address text, in its order; empty when the lookup fails.
    /// Blocks while a name is looked up.
    static std::vector<IPAddress> Resolve(std::string_view host);

    std::string ToString() const;
    bool operator==(const IPAddress&) const = default;
};

struct EndPoint {
    IPAddress Address;
    int Port = 0;

    bool operator==(const EndPoint&) const = default;
};

} // namespace Valdrenne::Net
