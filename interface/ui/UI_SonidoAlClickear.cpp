/*
 * Forwards a press to EstadoMenu, which is looked up once at creation. With no menu in the scene
 * the press is ignored after the warning in the log.
 */
#include "interface/ui/UI_SonidoAlClickear.h"

#include "flow/EstadoMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void UI_SonidoAlClickear::onCreate() {
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene");
}

void UI_SonidoAlClickear::onPointerDown(const platform::PointerEvent&) {
    if (EstadoMenu* menu = estado_menu.get()) menu->selector_de_dificultad_desplegado();
}

}  // namespace encerrado
