#pragma once

#include "platform/services/WebFetcher.h"

namespace platform {

// The web client over libcurl: HTTPS only (redirects not followed), the
// peer's certificate and name checked, a connect and a total time limit, and
// no more than the limit's bytes kept (a larger answer is a failure). No
// compressed transfer is asked for, so the size limit is the size received.
class CurlWebFetcher : public WebFetcher {
public:
    WebResponse fetchText(const std::string& address, const WebLimits& limits) override;
};

}  // namespace platform
