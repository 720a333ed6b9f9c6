#pragma once

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// Where the game tells of the milestones of a game. No analytics service is
// contacted: each hook takes its arguments and does nothing with them.
class AnalyticsManager : public platform::Component {
public:
    enum class PlacementName { NONE = -1, STARTUP = 0, BACKTOMENU = 1, DAYOVER = 2, GAMEOVER = 3, GHOSTMODE = 4 };

    static void declare(platform::ClassBuilder<AnalyticsManager>& c);

    static inline platform::Ref<AnalyticsManager> instance;
    bool useAnalytics = false;

    void OnStartGame() {}
    void OnProgressGameLocks(const std::string& lockId) {}
    void OnDayOver() {}
    void OnGameOver() {}
    void OnCompleteGame() {}
    void OnShowAd(PlacementName placement) {}
    void OnClickVorlune(const std::string& text) {}

protected:
    void onCreate() override;
};

}  // namespace encerrado
