#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {
class UiRect;
}

namespace encerrado {

// The menu's quit button: highlight, then the application quits 1 s later.
class UI_Salir : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<UI_Salir>& c);

    platform::Ref<platform::ui::UiRect> selected;

    platform::Routine salir_tras_espera();

    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace encerrado
