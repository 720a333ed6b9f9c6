#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {
class UiRect;
}

namespace encerrado {

class EstadoMenu;

// The menu's options button: highlight, click, and the options panel 0.2 s later.
class UI_Opciones : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<UI_Opciones>& c);

    platform::Ref<EstadoMenu> estado_menu;
    platform::Ref<platform::ui::UiRect> selected;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace encerrado
