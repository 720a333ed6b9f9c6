/*
 * Polls the menu's difficulty each frame and swaps the active picture when it differs. EstadoMenu
 * is looked up once in onCreate; without it the pictures stay as the scene left them.
 */
#include "interface/ui/UI_Cuadro.h"

#include "flow/EstadoMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void UI_Cuadro::declare(platform::ClassBuilder<UI_Cuadro>& c) {
    c.field("cuadrosDificultad", &UI_Cuadro::cuadrosDificultad);
}

void UI_Cuadro::onCreate() {
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene");
}

void UI_Cuadro::onFrame() {
    const EstadoMenu* menu = estado_menu.get();
    if (!menu) return;
    const int i = menu->Dificultad();
    // An index outside the list changes nothing, so the picture shown before stays up.
    if (i < 0 || i >= static_cast<int>(cuadrosDificultad.size())) return;
    platform::SceneObject* cuadro = cuadrosDificultad[static_cast<size_t>(i)].get();
    // Leaving when the wanted picture is already active keeps the hiding pass to frames where the
    // difficulty has changed.
    if (!cuadro || cuadro->activeSelf()) return;
    ocultar_cuadros();
    cuadro->setActive(true);
}

void UI_Cuadro::ocultar_cuadros() {
    for (const auto& c : cuadrosDificultad)
        if (platform::SceneObject* o = c.get(); o && o->activeSelf()) o->setActive(false);
}

}  // namespace encerrado
