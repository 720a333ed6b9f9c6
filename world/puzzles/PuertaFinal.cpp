/*
 * Runs the way out of the house, from counting undone locks to starting the ending. Each frame the
 * door compares trabas_desbloqueadas, which the locks raise through the static puertaFinal, with
 * the number the game options ask for, and offers its action on a match. The action press checks
 * the count again and calls abrir, which hands over to the ending: it takes control from the
 * player, shows the enemy figure, starts the final camera and fades the music. The room door
 * changes last, through a delayed call.
 */
#include "world/puzzles/PuertaFinal.h"

#include "flow/CamaraFinal.h"
#include "flow/EstadoJuego.h"
#include "interface/audio/Agitacion.h"
#include "interface/audio/Musica.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
constexpr const char* estado_abrir = "Abrir";
}  // namespace

void PuertaFinal::declare(platform::ClassBuilder<PuertaFinal>& c) {
    c.inherit<Elemento>()
        .field("mujer_en_la_cama", &PuertaFinal::mujer_en_la_cama)
        .field("traba_con_electricidad", &PuertaFinal::traba_con_electricidad)
        .field("candado_rojo", &PuertaFinal::candado_rojo)
        .field("psicopataFinal", &PuertaFinal::psicopataFinal)
        .field("puertaDeSalaAbierta", &PuertaFinal::puertaDeSalaAbierta)
        .field("puertaDeSalaCerrada", &PuertaFinal::puertaDeSalaCerrada)
        .method("cerrar_puerta_de_sala", &PuertaFinal::cerrar_puerta_de_sala);
}

void PuertaFinal::onCreate() {
    Elemento::onCreate();
    // Published for the locks, which look the door up only at the moment they are undone, so it
    // makes no difference whether they or the door are created first.
    puertaFinal = this;
    camara_final = engine().findObjectOfType<CamaraFinal>();
    animador = getComponent<platform::Animator>();

    // What the opening needs of the house; each step without it is skipped.
    if (!camara_final) platform::Log::warning(describe() + ": no CamaraFinal in the scene; the ending will not play");
    if (!animador || !animador->hasState(estado_abrir))
        platform::Log::warning(describe() + ": no animator with \"Abrir\" on the door; it will not swing open");
    if (!traba_con_electricidad || !candado_rojo)
        platform::Log::warning(describe() + ": the electric lock or the red padlock is not set; it will not swing with the door");
    if (!psicopataFinal) platform::Log::warning(describe() + ": no enemy figure for the ending");
    if (!puertaDeSalaAbierta || !puertaDeSalaCerrada)
        platform::Log::warning(describe() + ": the room door's open or shut object is not set; it will not change");
}

// The extra-locks option adds one lock except on Extrema, which is fixed at 6. Normal, for
// example, asks for 4 locks, or 5 with the option on, and Facil for 3 or 4.
int PuertaFinal::trabas_a_desbloquear() {
    const int adicionales = EstadoJuego::bloqueosAdicionalesActual() ? 1 : 0;
    switch (EstadoJuego::dificultadActual()) {
        case EstadoJuego::Dificultad::Extrema: return 6;
        case EstadoJuego::Dificultad::Dificil: return 5 + adicionales;
        case EstadoJuego::Dificultad::Normal: return 4 + adicionales;
        case EstadoJuego::Dificultad::Facil: return 3 + adicionales;
        case EstadoJuego::Dificultad::Fantasma: return 5 + adicionales;
    }
    // The count starts at 0 and only rises, so it cannot equal -1 and the door stays shut.
    return -1;
}

void PuertaFinal::onFrame() {
    // An equality: more locks undone than required keep the door shut. The
    // open door keeps offering the action; pressing it does nothing.
    if (trabas_desbloqueadas == trabas_a_desbloquear()) asignar_accion(Accion::Agarrar, true);
    else asignar_accion(Accion::SinAccion, false);
}

void PuertaFinal::accion_general() {
    Elemento::accion_general();
    // The count still matches after the opening, so without abierta a second press would run the
    // whole ending again.
    if (trabas_desbloqueadas == trabas_a_desbloquear() && !abierta) abrir();
}

// Does not check the locks or abierta itself; accion_general does that before calling. Each object
// is tested on its own, so a missing one costs its own step and the rest of the ending still runs.
void PuertaFinal::abrir() {
    abierta = true;
    if (platform::Animator* a = animador.get()) a->play(estado_abrir);
    // Both keep their place in the world and from now on swing with the leaf.
    for (platform::SceneObject* traba : {traba_con_electricidad.get(), candado_rojo.get()})
        if (traba) traba->transform().setParent(&transform(), true);
    ObjetosEnMano::vaciar_manos();
    if (CamaraFinal* camara = camara_final.get()) camara->Finalize();
    if (platform::SceneObject* figura = psicopataFinal.get()) figura->setActive(true);
    if (Sonidos* s = Sonidos::sonidos.get()) {
        Reproduccion::en_punto(engine(), s->abrir_puerta_de_metal, transform().position(), volumen_puerta_de_metal);
        Reproduccion::en_punto(engine(), s->suspenso_3, transform().position(), volumen_suspenso);
    }
    // From here the player can no longer walk; the lines below also switch off the agitation and
    // hide the movement controls and the centre point, leaving the screen to the ending.
    if (Jugador* jugador = engine().findObjectOfType<Jugador>()) jugador->movimiento_estado(false);
    if (Jugador* jugador = engine().findObjectOfType<Jugador>())
        if (Agitacion* agitacion = jugador->agitacion.get()) agitacion->activada = false;
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) {
        canvas->estado_ui_de_movimiento(false);
        UI_Canvas::mostrar(canvas->punto, false);
    }
    if (Musica* musica = Musica::musica.get()) musica->DesvanecerMusica();
    // The method is found by its text name, so this string must stay the same as the one
    // registered in declare.
    callLater("cerrar_puerta_de_sala", espera_puerta_de_sala);
}

// Swaps two ready-made objects instead of animating one door: the open one is hidden and the shut
// one shown.
void PuertaFinal::cerrar_puerta_de_sala() {
    if (platform::SceneObject* sala_abierta = puertaDeSalaAbierta.get()) sala_abierta->setActive(false);
    if (platform::SceneObject* cerrada = puertaDeSalaCerrada.get()) cerrada->setActive(true);
}

}  // namespace encerrado
