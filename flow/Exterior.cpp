/*
 * Runs the timed intro and hands over to the game scene. Two routines can end it: EsperarIntro,
 * started on the first run, and Saltar, started by the skip button. The first to find cargando_
 * false sets it, hides the button, plays the loader and loads the scene after a wait. The flag
 * must be tested and set with no co_await in between, or both could load.
 */
#include "flow/Exterior.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace encerrado {

void Exterior::declare(platform::ClassBuilder<Exterior>& c) {
    c.field("cargador", &Exterior::cargador).field("botonSaltar", &Exterior::botonSaltar).field("saltado", &Exterior::saltado);
}

void Exterior::onCreate() {
    if (!cargador) {
        platform::Log::warning(describe() + ": no cargador; the game scene loads without a loader");
    } else {
        const platform::Animator* animador = cargador->getComponent<platform::Animator>();
        // Read from the controller: the loader's animator binds only once it is shown.
        if (!animador || !animador->controller || animador->controller->stateIndex(estado_cargar) < 0)
            platform::Log::warning(describe() + ": the cargador has no animator with the state \"" + estado_cargar +
                                   "\"; it shows still");
    }
    if (!botonSaltar) platform::Log::warning(describe() + ": no botonSaltar; the intro cannot be skipped");
}

void Exterior::onFirstRun() {
    // Shown from the start so that its animator can bind before mostrar_cargador asks it for the
    // state.
    if (cargador) cargador->setActive(true);
    startRoutine(EsperarIntro(), "EsperarIntro");
}

platform::Routine Exterior::EsperarIntro() {
    co_await platform::Seconds{duracion_intro};
    // Saltar sets both flags, so after a skip at 5 seconds this wake-up at 11 has nothing to do.
    if (saltado || cargando_) co_return;
    cargando_ = true;
    if (botonSaltar) botonSaltar->setActive(false);
    mostrar_cargador();
    // Unskipped, the load is asked for at 11 + 1.5 = 12.5 seconds.
    co_await platform::Seconds{espera_cargador};
    cargar_juego();
}

platform::Routine Exterior::Saltar() {
    // A press that reaches us after the timer (or an earlier press) has begun
    // loading starts nothing: the game scene is asked for once.
    if (cargando_) co_return;
    cargando_ = true;
    saltado = true;
    if (botonSaltar) botonSaltar->setActive(false);
    mostrar_cargador();
    co_await platform::Seconds{espera_cargador};
    cargar_juego();
}

// A missing loader or state costs only the animation; the callers go on to load the scene.
void Exterior::mostrar_cargador() {
    if (!cargador) return;
    if (platform::Animator* animador = cargador->getComponent<platform::Animator>();
        animador && animador->hasState(estado_cargar))
        animador->play(estado_cargar);
}

void Exterior::cargar_juego() { engine().scenes().loadAsync(escena_juego); }

}  // namespace encerrado
