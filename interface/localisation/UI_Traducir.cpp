/*
 * Writes one of two texts from scene data into the Text component beside it. That component is
 * taken once at creation; afterwards enabling and the manager's rewrite share InicializarTexto(),
 * which reads the language code anew and does nothing without a Text.
 */
#include "interface/localisation/UI_Traducir.h"

#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Log.h"

namespace encerrado {

void UI_Traducir::declare(platform::ClassBuilder<UI_Traducir>& c) {
    c.field("TextoEspañol", &UI_Traducir::TextoEspañol)
        .field("TextoIngles", &UI_Traducir::TextoIngles);
}

void UI_Traducir::onCreate() {
    componente_texto = getComponent<platform::ui::Text>();
    if (!componente_texto) platform::Log::info(describe() + ": no Text on this object; nothing to translate");
}

void UI_Traducir::onEnable() { InicializarTexto(); }

void UI_Traducir::InicializarTexto() {
    platform::ui::Text* texto = componente_texto.get();
    if (!texto) return;
    const ManagerIdioma* manager = ManagerIdioma::managerIdioma.get();
    texto->setText(manager && manager->idioma == "es" ? TextoEspañol : TextoIngles);
}

}  // namespace encerrado
