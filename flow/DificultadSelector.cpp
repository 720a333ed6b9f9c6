/*
 * Finds its own dropdown and the scene's menu once, then checks each frame that the menu refers to
 * that dropdown.
 */
#include "flow/DificultadSelector.h"

#include "flow/EstadoMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Dropdown.h"

namespace encerrado {

void DificultadSelector::onCreate() {
    desplegable = getComponent<platform::ui::Dropdown>();
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    if (!desplegable) platform::Log::warning(describe() + ": no Dropdown on this object");
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene");
}

void DificultadSelector::onFrame() {
    EstadoMenu* menu = estado_menu.get();
    // Compares before writing, so a reference changed elsewhere is put back on the next frame.
    if (menu && desplegable && menu->dificultadCheck != desplegable) menu->dificultadCheck = desplegable;
}

}  // namespace encerrado
