#include "ads/AnalyticsManager.h"

#include "platform/core/Engine.h"

namespace encerrado {

void AnalyticsManager::declare(platform::ClassBuilder<AnalyticsManager>& c) {
    c.field("useAnalytics", &AnalyticsManager::useAnalytics);
}

// A second copy would be a second subscriber to everything: it goes.
void AnalyticsManager::onCreate() { publishPersistent(instance); }

}  // namespace encerrado
