#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

// The crouch button: toggles crouching and shows the state it left on the
// action button's upper-left image. Only this button changes that picture.
class UI_Agacharse : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<UI_Agacharse>& c);

    // 0: shown while crouched; 1: while standing.
    std::vector<platform::Asset<platform::Image>> iconos;

    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace encerrado
