/*
 * Runs the closing cinematic as a timed routine. onCreate looks up the player, the enemy and the
 * camera's animator and warns about what is absent; Finalize then starts the routine, which
 * detaches the camera, hides both characters, plays the ending state and later switches the
 * lights. The black screen comes separately, through a method that the animation calls. Absent
 * pieces are skipped, so the rest of the sequence still runs.
 */
#include "flow/CamaraFinal.h"

#include "enemy/Psicopata.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void CamaraFinal::declare(platform::ClassBuilder<CamaraFinal>& c) {
    // The method is registered under this name for the ending animation's event; renaming one side
    // alone breaks the link.
    c.field("lightGround", &CamaraFinal::lightGround)
        .field("lightPlayer", &CamaraFinal::lightPlayer)
        .method("activar_pantalla_negra", &CamaraFinal::activar_pantalla_negra);
}

void CamaraFinal::onCreate() {
    jugador = engine().findObjectOfType<Jugador>();
    psicopata = engine().findObjectOfType<Psicopata>();
    animador = getComponent<platform::Animator>();
    if (!jugador) platform::Log::warning(describe() + ": no player in the scene; nobody is hidden in the ending");
    if (!psicopata) platform::Log::warning(describe() + ": no enemy in the scene; nobody is hidden in the ending");
    // Read from the controller: the animator may come after this component.
    if (!animador || !animador->controller || animador->controller->stateIndex(estado_cinematica) < 0)
        platform::Log::warning(describe() + ": no animator with \"" + estado_cinematica +
                               "\" on the camera; the ending stands still");
    if (!lightGround) platform::Log::warning(describe() + ": no lightGround; it stays as it is");
    if (!lightPlayer) platform::Log::warning(describe() + ": no lightPlayer; it stays as it is");
}

void CamaraFinal::Finalize() { startRoutine(cinematica_final(), "cinematica_final"); }

platform::Routine CamaraFinal::cinematica_final() {
    co_await platform::Seconds{espera_inicial};

    platform::SceneObject& entidad = engine().createObject(nombre_entidad);
    entidad.transform().setPosition(platform::vec3(0));
    // Out from under the player first: hiding him must not hide the camera.
    transform().setParent(&entidad.transform(), true);
    transform().setPosition(platform::vec3(0));

    // The references are resolved here, after the wait, since an object found in onCreate may be
    // gone by now.
    if (Jugador* j = jugador.get()) j->object().setActive(false);
    if (Psicopata* p = psicopata.get()) p->object().setActive(false);

    // The animator is enabled before it is told to play the state.
    if (platform::Animator* a = animador.get()) a->setEnabled(true);
    ObjetosEnMano::activar_elemento(ObjetosEnMano::mujer.get(), "");
    if (platform::Animator* a = animador.get()) a->play(estado_cinematica);
    platform::Log::info("Abrir >>>>>> 1");

    // Counted from the start of the animation, so the lights change about 1 + 4 = 5 seconds after
    // Finalize.
    co_await platform::Seconds{espera_luces};

    if (platform::SceneObject* suelo = lightGround.get()) suelo->setActive(false);
    if (platform::SceneObject* luz = lightPlayer.get()) luz->setActive(true);
    platform::Log::info("Abrir >>>>>> 2");
}

void CamaraFinal::activar_pantalla_negra() {
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->pantalla_negra, true);
}

}  // namespace encerrado
