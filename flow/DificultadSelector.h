#pragma once

#include "platform/core/Component.h"

namespace platform::ui {
class Dropdown;
}

namespace encerrado {

class EstadoMenu;

// Sits on the difficulty dropdown and keeps the menu reading this dropdown.
class DificultadSelector : public platform::Component {
public:
    platform::Ref<platform::ui::Dropdown> desplegable;
    platform::Ref<EstadoMenu> estado_menu;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
