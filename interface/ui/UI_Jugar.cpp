/*
 * Serves two menu buttons with one class: the press moves the highlight, then tipo picks the sound
 * and the action. EstadoMenu, found in onCreate, does the actual work.
 */
#include "interface/ui/UI_Jugar.h"

#include "flow/EstadoMenu.h"
#include "interface/ui/Resaltado.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiRect.h"

namespace encerrado {

void UI_Jugar::declare(platform::ClassBuilder<UI_Jugar>& c) {
    // Gives Tipo's values their names before the field of that type is declared.
    platform::EnumNames::declare<Tipo>({{"Inicial", Tipo::Inicial}, {"Carpeta", Tipo::Carpeta}});
    c.field("tipo", &UI_Jugar::tipo).field("selected", &UI_Jugar::selected);
}

void UI_Jugar::onCreate() {
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene");
}

void UI_Jugar::onPointerDown(const platform::PointerEvent&) {
    // The highlight comes before the menu check, so it moves even in a scene without EstadoMenu.
    Resaltado::colocar(selected, object());
    EstadoMenu* menu = estado_menu.get();
    if (!menu) return;
    switch (tipo) {
        case Tipo::Inicial:
            menu->reproducir_sonido_seleccionar(1, 0.5f);
            menu->ActivarCarpeta(0.2f);
            break;
        case Tipo::Carpeta:
            menu->reproducir_sonido_seleccionar(2, 0.5f);
            menu->Jugar();
            break;
    }
}

}  // namespace encerrado
