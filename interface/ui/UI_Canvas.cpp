/*
 * Gives other code a single place to reach the panels of the interface: the canvas publishes
 * itself in a static reference when created, and its panels are bound from scene data under the
 * names declared here. mostrar() switches one panel and tolerates an unset one, and
 * estado_ui_de_movimiento() applies it to a group of controls. The first run also hands the saved
 * look sensitivity to the view.
 */
#include "interface/ui/UI_Canvas.h"

#include "interface/ui/Sensibilidad.h"
#include "platform/core/Engine.h"
#include "platform/physics/FirstPersonLook.h"

namespace encerrado {

void UI_Canvas::declare(platform::ClassBuilder<UI_Canvas>& c) {
    c.field("sangre", &UI_Canvas::sangre)
        .field("sangreEstatica", &UI_Canvas::sangreEstatica)
        .field("parpado", &UI_Canvas::parpado)
        .field("joystick", &UI_Canvas::joystick)
        .field("agacharse", &UI_Canvas::agacharse)
        .field("disparar", &UI_Canvas::disparar)
        .field("hora", &UI_Canvas::hora)
        .field("game_over", &UI_Canvas::game_over)
        .field("desvanecer", &UI_Canvas::desvanecer)
        .field("pantalla_negra", &UI_Canvas::pantalla_negra)
        .field("dejar_caer", &UI_Canvas::dejar_caer)
        .field("mano", &UI_Canvas::mano)
        .field("configuracion", &UI_Canvas::configuracion)
        .field("cartel_configuracion", &UI_Canvas::cartel_configuracion)
        .field("punto", &UI_Canvas::punto)
        .field("cartel_fin", &UI_Canvas::cartel_fin)
        .method("estado_ui_de_movimiento", &UI_Canvas::estado_ui_de_movimiento);
}

// Assigned without looking for an earlier canvas, so the one created last takes the reference
// over.
void UI_Canvas::onCreate() { ui_canvas = this; }

// The settings slider sits in a panel that starts hidden: without this the
// saved sensitivity would reach the view only once the panel was opened.
void UI_Canvas::onFirstRun() {
    if (auto* vista = engine().findObjectOfType<platform::FirstPersonLook>()) Sensibilidad::aplicar_guardada(*vista);
}

void UI_Canvas::mostrar(const Panel& panel, bool visible) {
    if (panel) panel->setActive(visible);
}

void UI_Canvas::estado_ui_de_movimiento(bool visible) {
    // The list holds pointers, so no Panel is copied. The group leaves out `disparar`, whose
    // visibility this call does not change.
    for (const Panel* p : {&joystick, &agacharse, &mano, &dejar_caer, &configuracion}) mostrar(*p, visible);
}

}  // namespace encerrado
