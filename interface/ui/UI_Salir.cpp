/*
 * Highlights the quit button and closes the application from a routine, so the press handler
 * returns at once and the menu keeps running during the wait.
 */
#include "interface/ui/UI_Salir.h"

#include "interface/ui/Resaltado.h"
#include "platform/core/Engine.h"
#include "platform/services/Application.h"
#include "platform/ui/UiRect.h"

namespace encerrado {

void UI_Salir::declare(platform::ClassBuilder<UI_Salir>& c) { c.field("selected", &UI_Salir::selected); }

void UI_Salir::onPointerDown(const platform::PointerEvent&) {
    Resaltado::colocar(selected, object());
    startRoutine(salir_tras_espera(), "salir_tras_espera");
}

platform::Routine UI_Salir::salir_tras_espera() {
    co_await platform::Seconds{1.0};
    // Without an Application subsystem the routine ends and nothing closes.
    if (auto* app = engine().subsystem<platform::Application>()) app->quit();
}

}  // namespace encerrado
