#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Valdrenne::Net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The plain bytes that a packet carries, or null for none. They never change, so queues, resends and threads
/// share one copy.
using Payload = std::shared_ptr<const Bytes>;

inline Payload MakePayload(Bytes bytes) {
    return std::make_shared<const Bytes>(std::move(bytes));
}

inline Payload MakePayload(std::string_view text) {
    return MakePayload(Bytes(text.begin(), text.end()));
}

/// Views the payload as text, for as long as the payload lives. Empty for none.
inline std::string_view AsText(const Payload& payload) {
    if (!payload) {
        return {};
    }
    return {reinterpret_cast<const char*>(payload->data()), payload->size()};
}

} // namespace Valdrenne::Net
