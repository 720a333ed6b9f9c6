/*
 * Runs the two eyelid sequences and the light switch that ends both. onFirstRun shows the eyelids,
 * hides the movement controls and starts the opening, which gives the controls and the player's
 * movement back in timed steps; ActivarParpadeo starts either sequence on demand. The canvas is
 * looked up through UI_Canvas::ui_canvas at every use instead of being kept, so each step works
 * with the canvas of that moment or skips it.
 */
#include "interface/effects/Parpadeo.h"

#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/player/Jugador.h"

namespace encerrado {

namespace {
constexpr int modo_apertura = 1;
constexpr int modo_parpadeo = 2;

// The eyelid overlay's animator, when the HUD has one.
platform::Animator* animador_del_parpado() {
    UI_Canvas* canvas = UI_Canvas::ui_canvas.get();
    if (!canvas || !canvas->parpado) return nullptr;
    return canvas->parpado->getComponent<platform::Animator>();
}
}  // namespace

void Parpadeo::declare(platform::ClassBuilder<Parpadeo>& c) {
    c.field("lightGround", &Parpadeo::lightGround)
        .field("lightPlayer", &Parpadeo::lightPlayer)
        .method("ActivarParpadeo", &Parpadeo::ActivarParpadeo);
}

void Parpadeo::onCreate() {
    jugador = engine().findObjectOfType<Jugador>();
    if (!jugador) platform::Log::warning(describe() + ": no player in the scene; nobody gets his movement back");
    if (!lightGround) platform::Log::warning(describe() + ": no lightGround; it stays as it is");
    if (!lightPlayer) platform::Log::warning(describe() + ": no lightPlayer; it stays as it is");
}

void Parpadeo::onFirstRun() {
    UI_Canvas* canvas = UI_Canvas::ui_canvas.get();
    // These checks only warn; the opening is started below whatever they find.
    if (!canvas) {
        platform::Log::warning(describe() + ": no HUD canvas in the scene; no eyelids are shown");
    } else if (!canvas->parpado) {
        platform::Log::warning(describe() + ": the HUD canvas has no eyelids");
    } else {
        const platform::Animator* animador = animador_del_parpado();
        if (!animador || !animador->controller || animador->controller->stateIndex(estado_parpadeo) < 0)
            platform::Log::warning(describe() + ": the eyelids have no animator with the state \"" +
                                   estado_parpadeo + "\"; the blink shows them still");
    }

    if (canvas) {
        UI_Canvas::mostrar(canvas->parpado, true);
        canvas->estado_ui_de_movimiento(false);
    }
    startRoutine(parpadeo_inicial(), "parpadeo_inicial");
}

void Parpadeo::ActivarParpadeo(int modo) {
    if (modo == modo_parpadeo) startRoutine(parpadeo_animado(), "parpadeo_animado");
    else if (modo == modo_apertura) startRoutine(parpadeo_inicial(), "parpadeo_inicial");
}

// Expects the eyelids to be showing already, as onFirstRun leaves them; it only hides them, after
// 5.6667 seconds. Controls, movement and lights follow one second later, about 6.67 seconds from
// the start.
platform::Routine Parpadeo::parpadeo_inicial() {
    co_await platform::Seconds{tiempo_ojos_cerrados};
    // The wait lasts seconds, so a canvas pointer from before it could be stale; it is fetched
    // anew.
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->parpado, false);

    co_await platform::Seconds{tiempo_hasta_moverse};
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) canvas->estado_ui_de_movimiento(true);
    if (jugador) jugador->movimiento_estado(true);
    transform().setLocalPosition({0, 0, 0});
    cambiar_luces();
}

platform::Routine Parpadeo::parpadeo_animado() {
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->parpado, true);
    // Without the animator or its state nothing is played, but the wait of 5.33333 seconds and the
    // light change still follow.
    if (platform::Animator* animador = animador_del_parpado(); animador && animador->hasState(estado_parpadeo))
        animador->play(estado_parpadeo);

    co_await platform::Seconds{tiempo_parpadeo};
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->parpado, false);
    cambiar_luces();
}

// Sets fixed states instead of toggling, so a second sequence that ends later asks for the same
// lights again.
void Parpadeo::cambiar_luces() {
    if (lightGround) lightGround->setActive(false);
    if (lightPlayer) lightPlayer->setActive(true);
}

}  // namespace encerrado
