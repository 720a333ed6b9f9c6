#pragma once

#include "platform/core/Component.h"

namespace encerrado {

// The advertising policy: when the game shows an advertisement. For now only
// its instance and the call the options make; the policy itself (intervals,
// the ghost-mode timer and its notice) comes with the ad wrapper.
class AdsManager : public platform::Component {
public:
    static inline platform::Ref<AdsManager> instance;

    void OnStartGhostMode() { ++ghostModeStarts_; }
    int ghostModeStarts() const { return ghostModeStarts_; }

protected:
    void onCreate() override;

private:
    int ghostModeStarts_ = 0;
};

}  // namespace encerrado
