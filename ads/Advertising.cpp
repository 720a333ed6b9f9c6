#include "ads/Advertising.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installAdvertising(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<AdsManager>("AdsManager");
    classes.add<AnalyticsManager>("AnalyticsManager");
}

}  // namespace encerrado
