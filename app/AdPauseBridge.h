#pragma once

#include "platform/ads/AdSubscription.h"
#include "platform/core/Subsystem.h"

namespace encerrado {

// While an advertisement covers the game, all audio is paused and the game
// gets the pause notification; both come back when it closes.
class AdPauseBridge : public platform::Subsystem {
public:
    explicit AdPauseBridge(platform::Engine& engine);

private:
    platform::AdSubscription subscription_;
};

}  // namespace encerrado
