/*
 * Fetches one address over libcurl and turns the outcome into a body or a failure message. Each
 * call has its own handle and its own Transfer, which libcurl passes to the write callback as data
 * arrives. Calls share only the one-time start of the library.
 */
#include "platform/services/CurlWebFetcher.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace platform {

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// Returning fewer bytes than were offered makes libcurl stop with a general write error, so
// `tooLarge` records the real cause for fetchText.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (!WebFetcher::appendWithin(transfer.body, std::string_view(data, bytes), transfer.maxBytes)) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer
    }
    return bytes;
}

// Threads that fetch first at the same moment start the library once between them. A failed start
// is remembered and not tried again.
bool curlReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

}  // namespace

WebResponse CurlWebFetcher::fetchText(const std::string& address, const WebLimits& limits) {
    if (!isHttpsAddress(address)) return WebResponse::failure("only https addresses are fetched");
    if (!curlReady()) return WebResponse::failure("the web client could not start");
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return WebResponse::failure("the web client could not start");

    Transfer transfer;
    transfer.maxBytes = limits.maxBytes;
    char message[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Keeps libcurl from using signals for its time limits, which would be unsafe with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above becomes an error instead of a page returned as the body.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // This stops early when the server announces too great a length; `receive` covers answers that
    // announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);

    const CURLcode result = curl_easy_perform(c);
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return WebResponse::failure("the answer is larger than " + std::to_string(limits.maxBytes) + " bytes");
    if (result != CURLE_OK)
        return WebResponse::failure(std::string(curl_easy_strerror(result)) + (message[0] ? std::string(": ") + message : ""));
    return WebResponse::success(std::move(transfer.body));
}

}  // namespace platform
