/*
 * Plays the sequence that follows the ending. Creation only checks that the camera can play the
 * escape state and logs a warning if it cannot. The first run starts that animation and schedules
 * two calls by method name: one shows the end sign, the other reports the finished game and loads
 * the menu.
 */
#include "flow/EstadoEscenaSalida.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace encerrado {

void EstadoEscenaSalida::declare(platform::ClassBuilder<EstadoEscenaSalida>& c) {
    c.field("camara", &EstadoEscenaSalida::camara)
        .method("mostrar_cartel_fin", &EstadoEscenaSalida::mostrar_cartel_fin)
        .method("volver_al_menu", &EstadoEscenaSalida::volver_al_menu);
}

void EstadoEscenaSalida::onCreate() {
    const platform::Animator* animador = camara ? camara->getComponent<platform::Animator>() : nullptr;
    // Read from the controller: the camera's animator may not be bound yet.
    if (!animador || !animador->controller || animador->controller->stateIndex(estado_escapar) < 0)
        platform::Log::warning(describe() + ": no camera with an animator with \"" + estado_escapar +
                               "\"; the exit stands still");
}

void EstadoEscenaSalida::onFirstRun() {
    if (platform::Animator* a = camara ? camara->getComponent<platform::Animator>() : nullptr;
        a && a->hasState(estado_escapar))
        a->play(estado_escapar);
    // Both delays count from here, so the sign is up for 12 - 6.7 = 5.3 seconds. Neither call
    // depends on the camera, and without one the game still returns to the menu.
    callLater("mostrar_cartel_fin", espera_cartel);
    callLater("volver_al_menu", espera_menu);
}

void EstadoEscenaSalida::mostrar_cartel_fin() {
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->cartel_fin, true);
}

void EstadoEscenaSalida::volver_al_menu() {
    // Either manager may be absent; the menu loads all the same.
    if (AdsManager* anuncios = AdsManager::instance.get()) anuncios->OnStopGhostModeAds();
    if (AnalyticsManager* analiticas = AnalyticsManager::instance.get()) analiticas->OnCompleteGame();
    engine().scenes().load(escena_menu);
}

}  // namespace encerrado
