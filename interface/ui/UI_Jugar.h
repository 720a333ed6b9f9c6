#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {
class UiRect;
}

namespace encerrado {

class EstadoMenu;

// The menu's play button (opens the play folder) or the folder's own play
// button (starts the game).
class UI_Jugar : public platform::Component, public platform::ui::PointerDownHandler {
public:
    enum class Tipo { Inicial = 0, Carpeta = 1 };

    static void declare(platform::ClassBuilder<UI_Jugar>& c);

    Tipo tipo = Tipo::Inicial;
    platform::Ref<EstadoMenu> estado_menu;
    platform::Ref<platform::ui::UiRect> selected;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace encerrado
