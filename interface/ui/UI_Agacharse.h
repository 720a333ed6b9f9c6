#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

// The crouch button: toggles crouching. The action button's upper-left image
// shows the player's posture, however it changed (this button, the key "c",
// standing up by code); only this button changes that picture.
class UI_Agacharse : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<UI_Agacharse>& c);

    // 0: shown while crouched; 1: while standing.
    std::vector<platform::Asset<platform::Image>> iconos;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    // After the frame's keys and presses, so the picture is never a frame late.
    void onLateFrame() override;

private:
    void mostrar_postura();
    int mostrado_ = -1;  // the icon shown, or -1 before the first
};

}  // namespace encerrado
