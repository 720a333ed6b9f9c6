/*
 * Rewrites the lock text every frame, so that a new count or language shows without anyone having
 * to announce it. Enabling and disabling act on the menu's extra-locks toggle instead, and
 * check_forzado remembers between the two that the toggle was switched on from here. Without the
 * menu neither part does anything.
 */
#include "interface/ui/UI_Bloqueos_Traducc.h"

#include "flow/EstadoMenu.h"
#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace encerrado {

void UI_Bloqueos_Traducc::onCreate() {
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    componente_texto = getComponent<platform::ui::Text>();
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene");
    if (!componente_texto) platform::Log::warning(describe() + ": no Text on this object");
}

void UI_Bloqueos_Traducc::onFrame() { ActualizarTexto(); }

void UI_Bloqueos_Traducc::ActualizarTexto() {
    const EstadoMenu* menu = estado_menu.get();
    platform::ui::Text* texto = componente_texto.get();
    if (!menu || !texto) return;
    const ManagerIdioma* idioma = ManagerIdioma::managerIdioma.get();
    const bool espanol = idioma && idioma->idioma == "es";
    texto->setText(std::to_string(menu->BloqueosPorDificultad()) + " " + (espanol ? sufijo_espanol : sufijo_ingles));
    texto->setFontSize(tamanoDeLetra);
}

void UI_Bloqueos_Traducc::onEnable() {
    ActualizarTexto();
    const EstadoMenu* menu = estado_menu.get();
    platform::ui::Toggle* toggle = menu ? menu->bloqueosAdicionalesCheck.get() : nullptr;
    if (!toggle) return;
    // With a difficulty other than 0 the toggle is only made usable again; whether it is on or off
    // stays as it was.
    if (menu->Dificultad() != 0) {
        toggle->setInteractable(true);
        return;
    }
    // Noted before the toggle is switched on, as afterwards it would read as on in every case. A
    // toggle that was on already gives false here, so onDisable() leaves it on.
    check_forzado = !toggle->isOn();
    toggle->setIsOn(true);
    toggle->setInteractable(false);
}

void UI_Bloqueos_Traducc::onDisable() {
    if (!check_forzado) return;
    const EstadoMenu* menu = estado_menu.get();
    if (platform::ui::Toggle* toggle = menu ? menu->bloqueosAdicionalesCheck.get() : nullptr) toggle->setIsOn(false);
}

}  // namespace encerrado
