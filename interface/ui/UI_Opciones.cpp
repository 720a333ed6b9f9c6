/*
 * Marks the options button as selected and passes the press to the EstadoMenu found in onCreate.
 * Without one, only the highlight moves.
 */
#include "interface/ui/UI_Opciones.h"

#include "flow/EstadoMenu.h"
#include "interface/ui/Resaltado.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiRect.h"

namespace encerrado {

void UI_Opciones::declare(platform::ClassBuilder<UI_Opciones>& c) { c.field("selected", &UI_Opciones::selected); }

void UI_Opciones::onCreate() {
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene");
}

void UI_Opciones::onPointerDown(const platform::PointerEvent&) {
    Resaltado::colocar(selected, object());
    if (EstadoMenu* menu = estado_menu.get()) {
        // Called before ActivarOpciones, whose 0.2 is the delay before the panel opens.
        menu->reproducir_sonido_seleccionar(1, 0.5f);
        menu->ActivarOpciones(0.2f);
    }
}

}  // namespace encerrado
