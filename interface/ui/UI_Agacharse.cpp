#include "interface/ui/UI_Agacharse.h"

#include "platform/ui/Image.h"
#include "world/player/Controlador.h"

namespace encerrado {

void UI_Agacharse::declare(platform::ClassBuilder<UI_Agacharse>& c) { c.field("iconos", &UI_Agacharse::iconos); }

void UI_Agacharse::onPointerDown(const platform::PointerEvent&) {
    Controlador* controlador = Controlador::controlador.get();
    if (!controlador) return;
    const size_t i = controlador->agacharse(false) ? 0 : 1;
    platform::ui::Image* imagen = controlador->imagenSuperiorIzquierda.get();
    if (imagen && i < iconos.size()) imagen->setPicture(iconos[i]);
}

}  // namespace encerrado
