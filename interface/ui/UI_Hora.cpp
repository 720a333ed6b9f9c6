/*
 * Rewrites the hour's text whenever the component is enabled; nothing refreshes it while it stays
 * on screen. The text component must have been found by onCreate first.
 */
#include "interface/ui/UI_Hora.h"

#include "flow/EstadoEscena.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "world/player/TraduccionDeElementos.h"

namespace encerrado {

namespace {
constexpr int ultima_hora = 5;
}

void UI_Hora::onCreate() {
    componente_texto = getComponent<platform::ui::Text>();
    if (!componente_texto) platform::Log::warning(describe() + ": no text on its object");
}

void UI_Hora::onEnable() {
    platform::ui::Text* texto = componente_texto.get();
    if (!texto) return;
    texto->setColor({1, 1, 1, 1});
    const EstadoEscena* estado = EstadoEscena::estadoEscena.get();
    if (!estado) return;
    std::string sufijo;
    // At hour 5 language 0 gets the English ending and every other language the Spanish one.
    if (estado->ObtenerHora() == ultima_hora)
        sufijo = TraduccionDeElementos::idioma() == 0 ? " (last hour)" : " (ultima hora)";
    texto->setText(estado->ObtenerHoraEnTexto() + sufijo);
}

}  // namespace encerrado
