#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How long a download may take and how much it may bring.
struct WebLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    std::size_t maxBytes = 1 << 20;
};

// A downloaded text, or why there is none.
struct WebResponse {
    bool ok = false;
    std::string body;
    std::string error;  // when not ok

    static WebResponse failure(std::string why) { return {false, {}, std::move(why)}; }
    static WebResponse success(std::string text) { return {true, std::move(text), {}}; }
};

// Downloads a text document with a blocking request. Only HTTPS addresses
// are fetched: any other is refused before a connection is made.
class WebFetcher {
public:
    static constexpr std::size_t maxAddressLength = 2048;

    virtual ~WebFetcher() = default;
    virtual WebResponse fetchText(const std::string& address, const WebLimits& limits) = 0;

    // "https://" (any case) and then printable ASCII without spaces.
    static bool isHttpsAddress(std::string_view address);
    // Adds `chunk` to `body` unless that takes it past `maxBytes` (false then, body unchanged).
    static bool appendWithin(std::string& body, std::string_view chunk, std::size_t maxBytes);
};

}  // namespace platform
