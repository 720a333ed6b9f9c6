#include "ads/AnalyticsManager.h"

#include "platform/core/Engine.h"

namespace encerrado {

void AnalyticsManager::declare(platform::ClassBuilder<AnalyticsManager>& c) {
    c.field("useAnalytics", &AnalyticsManager::useAnalytics);
}

void AnalyticsManager::onCreate() {
    // A second copy would be a second subscriber to everything: it goes.
    if (instance && instance.get() != this) {
        engine().destroy(object());
        return;
    }
    instance = this;
    object().markPersistent();
}

}  // namespace encerrado
