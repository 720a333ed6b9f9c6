/*
 * Two checks without state for downloads: one judges an address by its form alone, the other caps
 * a body that grows chunk by chunk.
 */
#include "platform/services/WebFetcher.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool WebFetcher::isHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.size() > maxAddressLength) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    return std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 127; });
}

bool WebFetcher::appendWithin(std::string& body, std::string_view chunk, std::size_t maxBytes) {
    // Subtracting avoids a sum that could wrap; with 10 of 12 bytes used, a chunk of 2 fits and 3
    // is refused.
    if (body.size() > maxBytes || chunk.size() > maxBytes - body.size()) return false;
    body.append(chunk);
    return true;
}

}  // namespace platform
