#pragma once

#include <memory>

#include "platform/core/Subsystem.h"

namespace encerrado {

// Ties the window to the modules that need to know it: the interface and the
// advertisement card get its size, a click on the interface does not capture
// the mouse, and losing focus is the game's pause notification.
class WindowBridge : public platform::Subsystem {
public:
    explicit WindowBridge(platform::Engine& engine);
    void readInput() override;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace encerrado
