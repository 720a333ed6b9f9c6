#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

class EstadoMenu;

// A menu control that only clicks when pressed (the menu's plain click).
class UI_SonidoAlClickear : public platform::Component, public platform::ui::PointerDownHandler {
public:
    platform::Ref<EstadoMenu> estado_menu;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace encerrado
