#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {
class Text;
}

namespace encerrado {

class EstadoMenu;

// The menu's text of how many locks the final door will have, in the
// player's language. Enabled with Extrema it forces the extra-locks toggle
// on and greys it; disabled, it switches off again a toggle it forced.
class UI_Bloqueos_Traducc : public platform::Component {
public:
    static constexpr int tamanoDeLetra = 22;

    platform::Ref<EstadoMenu> estado_menu;
    platform::Ref<platform::ui::Text> componente_texto;
    const std::string sufijo_espanol = "bloqueos en la puerta.";
    const std::string sufijo_ingles = "locks in the door.";
    bool check_forzado = false;

    void ActualizarTexto();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};

}  // namespace encerrado
