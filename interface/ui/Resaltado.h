#pragma once

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
namespace platform::ui {
class UiRect;
}

namespace encerrado {

// The menu's selection highlight, moved onto a pressed button: made its
// first child (drawn beneath the button's other children), centred, shown.
// Nothing without a highlight.
class Resaltado {
public:
    static void colocar(const platform::Ref<platform::ui::UiRect>& selected, platform::SceneObject& boton);
};

}  // namespace encerrado
