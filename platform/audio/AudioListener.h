#pragma once

#include "platform/core/ComponentClass.h"

namespace platform {

// Where the game is heard from: scene data puts it on the camera's object.
// With several, the first one enabled is the ear.
class AudioListener : public Component {
public:
    static void declare(ClassBuilder<AudioListener>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
