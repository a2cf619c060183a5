/*
 * Turns a host name into addresses through the system resolver, and an address back into text.
 */
#include "net/socket/EndPoint.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>
#include <memory>

namespace Valdrenne::Net {

std::vector<IPAddress> IPAddress::Resolve(std::string_view host) {
    // Without a socket type, the resolver may list each address once per type.
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* answers = nullptr;
    if (getaddrinfo(std::string(host).c_str(), nullptr, &hints, &answers) != 0) {
        return {};
    }
    // Frees the whole list on return, and also if growing the vector throws.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(answers, freeaddrinfo);

    std::vector<IPAddress> addresses;
    for (const addrinfo* answer = answers; answer; answer = answer->ai_next) {
        IPAddress& address = addresses.emplace_back();
        address.IsV6 = answer->ai_family == AF_INET6;
        if (address.IsV6) {
            const in6_addr& octets = reinterpret_cast<const sockaddr_in6*>(answer->ai_addr)->sin6_addr;
            std::memcpy(address.Octets.data(), &octets, sizeof octets);
        } else {
            const in_addr& octets = reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr;
            // Fills four bytes; the other twelve stay zero, so the defaulted comparison works.
            std::memcpy(address.Octets.data(), &octets, sizeof octets);
        }
    }
    return addresses;
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN];
    // The buffer fits the longest text of either family, so the result is not null.
    return inet_ntop(IsV6 ? AF_INET6 : AF_INET, Octets.data(), text, sizeof text);
}

} // namespace Valdrenne::Net
