/*
 * Toggles crouching through the controller and keeps a posture picture in step with it. The
 * picture is refreshed after a press and again on every late frame, and the posture is asked of
 * the controller each time, not tracked here.
 */
#include "interface/ui/UI_Agacharse.h"

#include "platform/ui/Image.h"
#include "world/player/Controlador.h"

namespace encerrado {

void UI_Agacharse::declare(platform::ClassBuilder<UI_Agacharse>& c) { c.field("iconos", &UI_Agacharse::iconos); }

void UI_Agacharse::onPointerDown(const platform::PointerEvent&) {
    Controlador* controlador = Controlador::controlador.get();
    if (!controlador) return;
    controlador->agacharse(false);
    mostrar_postura();
}

void UI_Agacharse::onLateFrame() { mostrar_postura(); }

void UI_Agacharse::mostrar_postura() {
    const Controlador* controlador = Controlador::controlador.get();
    if (!controlador) return;
    platform::ui::Image* imagen = controlador->imagenSuperiorIzquierda.get();
    const int i = controlador->agachado() ? 0 : 1;
    // mostrado_ moves on only once a picture has been set, so a missing image or icon is tried
    // again on the next frame, while an unchanged posture sets nothing.
    if (!imagen || static_cast<size_t>(i) >= iconos.size() || i == mostrado_) return;
    imagen->setPicture(iconos[static_cast<size_t>(i)]);
    mostrado_ = i;
}

}  // namespace encerrado
