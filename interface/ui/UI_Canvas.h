#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// The game scene's HUD: its named panels, which other parts of the game
// show and hide through the singleton.
class UI_Canvas : public platform::Component {
public:
    using Panel = platform::Ref<platform::SceneObject>;

    static void declare(platform::ClassBuilder<UI_Canvas>& c);

    static inline platform::Ref<UI_Canvas> ui_canvas;

    Panel sangre;
    Panel sangreEstatica;
    Panel parpado;
    Panel joystick;
    Panel agacharse;
    Panel disparar;
    Panel hora;
    Panel game_over;
    Panel desvanecer;
    Panel pantalla_negra;
    Panel dejar_caer;
    Panel mano;
    Panel configuracion;
    Panel cartel_configuracion;
    Panel punto;
    Panel cartel_fin;

    // Shows or hides the movement group: joystick, crouch, hand, drop and
    // settings buttons, in that order.
    void estado_ui_de_movimiento(bool visible);

    // Shows or hides a panel that may be missing.
    static void mostrar(const Panel& panel, bool visible);

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
