/*
 * Drives the player's body through falls, glides and deaths by switching his first-person
 * controls, moving his transform directly and queuing timed steps. A catch enters at morir, passes
 * through tras_morir half a second later and starts perder_hora, which either wakes him in the
 * locked room or hands over to fin_del_juego. The flag muerto ties these paths together: while it
 * is set, a glide that ends does not give movement back. References to the enemy, eyelids, camera
 * sound and the like are gathered in onCreate and tested before use, so a missing one drops its
 * own step and the sequence goes on.
 */
#include "world/player/Jugador.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoEscena.h"
#include "interface/audio/Agitacion.h"
#include "interface/effects/Mirar_A.h"
#include "interface/effects/Parpadeo.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "world/player/Camara.h"
#include "world/player/Controlador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
// The states that reproducir_cuerpo is asked for in this file, checked once in onCreate. A new
// state belongs here too, or its absence from the animator goes unreported.
constexpr const char* estados_del_cuerpo[] = {"Morir", "Morir_2", "Electrocutar", "Examinar"};
}  // namespace

// tras_morir, sonido_hora and desactivar_hora are passed to callLater as strings, so renaming one
// means changing the string there as well.
void Jugador::declare(platform::ClassBuilder<Jugador>& c) {
    c.field("posicion_encerrado", &Jugador::posicion_encerrado)
        .field("rotacion_encerrado", &Jugador::rotacion_encerrado)
        .field("paquete_animacion_final", &Jugador::paquete_animacion_final)
        .method("movimiento_estado", &Jugador::movimiento_estado)
        .method("tras_morir", &Jugador::tras_morir)
        .method("sonido_hora", &Jugador::sonido_hora)
        .method("desactivar_hora", &Jugador::desactivar_hora);
}

void Jugador::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    controlador_fp = getComponent<platform::FirstPersonController>();
    camara_fp = getComponent<platform::FirstPersonLook>();
    if (platform::Transform* primero = transform().child(0))
        if (platform::Transform* cuerpo = primero->child(0)) animador_cuerpo = cuerpo->object().getComponent<platform::Animator>();
    mirar_a = object().getComponentInChildren<Mirar_A>(true);
    parpadeo = engine().findObjectOfType<Parpadeo>();
    if (Camara* camara = Camara::buscar(engine())) fuente_sonido = camara->getComponent<platform::AudioSource>();
    agitacion = engine().findObjectOfType<Agitacion>();

    // What the house must give him; without it the step that needs it is skipped.
    if (!controlador_fp || !camara_fp)
        platform::Log::warning(describe() + ": no first-person controller and look on its object");
    if (!animador_cuerpo) {
        platform::Log::warning(describe() + ": no body animator on the first child of its first child");
    } else {
        // An animator without a controller counts as lacking each state and logs one warning per
        // name, four in all.
        const platform::AnimatorController* estados = animador_cuerpo->controller.get();
        for (const char* estado : estados_del_cuerpo)
            if (!estados || estados->stateIndex(estado) < 0)
                platform::Log::warning(describe() + ": the body animator has no state \"" + estado + "\"");
    }
    if (!parpadeo) platform::Log::warning(describe() + ": no eyelids in the scene; waking up shows no blink");
    if (!fuente_sonido) platform::Log::warning(describe() + ": no audio source on the camera; the clock is silent");
    // The look-at swings the view toward the enemy: a house with an enemy needs it.
    if (psicopata && !mirar_a) platform::Log::warning(describe() + ": no look-at below it; a catch does not turn the view");
}

void Jugador::movimiento_estado(bool activo) {
    if (controlador_fp) controlador_fp->setEnabled(activo);
    if (camara_fp) camara_fp->setEnabled(activo);
}

// Casts a ray straight down, 2 units long, against the two floor layers. On a PisoAgenteFantasma
// floor the result is the position of the floor object itself, wherever on it he stands; on a
// PisoAgente floor it is the exact point hit. The zero vector doubles as "no floor", so a caller
// cannot tell it from a floor point at the origin.
platform::vec3 Jugador::posicion_para_la_persecucion() {
    platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
    if (!fisica) return platform::vec3(0);
    const int fantasma = engine().project().layer("PisoAgenteFantasma");
    const std::uint32_t capas = engine().project().layerMask({"PisoAgente", "PisoAgenteFantasma"});
    platform::RaycastHit hit;
    if (!fisica->raycast(transform().position(), platform::vec3(0, -1, 0), alcance_persecucion, capas, hit))
        return platform::vec3(0);
    const platform::SceneObject* objeto = hit.object.get();
    if (objeto && fantasma >= 0 && objeto->layer() == fantasma) return objeto->transform().position();
    return hit.point;
}

// Sets both falling flags together and switches the controls the opposite way, so he cannot steer
// while onFrame lowers him. The fall ends in onTriggerEnter.
void Jugador::asignar_en_el_aire(bool valor) {
    en_el_aire = valor;
    movimiento_estado(!valor);
    cayendo = valor;
}

void Jugador::onFrame() {
    if (!cayendo) return;
    platform::vec3 p = transform().position();
    // Scaling by the frame time keeps the speed steady at any frame rate: 9 m/s at 60 frames a
    // second is 0.15 m a frame.
    p.y -= velocidad_caida * engine().time().frameTime();
    transform().setPosition(p);
}

void Jugador::onTriggerEnter(platform::Collider& other) {
    // A landing needs a trigger collider tagged "Piso"; solid floors and other triggers do not end
    // the fall.
    if (!other.isTrigger() || !other.object().compareTag("Piso")) return;
    en_el_aire = false;
    movimiento_estado(true);
    cayendo = false;
}

// Sets the blind flag on the enemy's sight, and does nothing when there is no enemy or it has no
// sight component. Each glide sets it at its start and must have it cleared at its end or when
// stopped.
void Jugador::cegar_al_psicopata(bool ciego) {
    Psicopata* p = psicopata.get();
    if (!p) return;
    if (VistaPsicopata* vista = p->vista_psicopata.get()) vista->hacer_ojos_ciegos = ciego;
}

void Jugador::lerp(platform::Transform& posicion_final, float suavidad) {
    // The old glide is stopped first, since two running at once would pull him toward two targets.
    // Its skipped ending does no harm, because the new glide blinds the enemy and takes the
    // controls again, then restores both itself.
    if (rutina_mover) stopRoutine(rutina_mover);
    rutina_mover = startRoutine(mover_suave(&posicion_final, suavidad), "RutinaMoverSuave");
}

// Covers a fraction of the remaining distance each frame, so he starts fast and slows down near
// the target. The smoothness sets both pace and length: 5 lasts 5 / 2.5 = 2 s and covers about 8%
// of the rest per frame at 60 frames a second, ending practically on the target. A smoothness of 1
// lasts 0.4 s and covers only about a third of the way, as no final step snaps him there.
platform::Routine Jugador::mover_suave(platform::Ref<platform::Transform> destino, float suavidad) {
    cegar_al_psicopata(true);
    movimiento_estado(false);
    const float duracion = suavidad / divisor_suavidad;
    float transcurrido = 0;
    if (duracion > 0) {
        do {
            const float dt = engine().time().frameTime();
            // A target gone with its object leaves him where he is; the glide still runs out.
            if (const platform::Transform* t = destino.get()) {
                // The clamp keeps a long frame from overshooting: a smoothness of 5 with a 0.3 s
                // frame gives 1.5, cut to 1, which lands exactly on the target.
                const float f = platform::math::clamp01(suavidad * dt);
                transform().setPosition(platform::math::lerp(transform().position(), t->position(), f));
            }
            transcurrido += dt;
            co_await platform::NextFrame{};
        } while (transcurrido < duracion);
    }
    // A death during the glide has already taken his controls, and they must stay off until
    // perder_hora returns them.
    if (!muerto) movimiento_estado(true);
    cegar_al_psicopata(false);
}

void Jugador::detener_deslizamiento() {
    // Stopped without its finishing step: movement stays as it is.
    if (rutina_mover) stopRoutine(rutina_mover);
    rutina_mover = {};
    // The stopped routine never reaches its own last line, so without this the enemy would stay
    // blind.
    cegar_al_psicopata(false);
}

// Both kinds of death stop the agitation and the controls and set muerto. A catch also turns the
// view, empties his hands, drops the carried object and queues tras_morir; an electrocution
// returns before all that, so this method starts no lost hour for it.
void Jugador::morir(bool atrapado) {
    if (Agitacion* a = agitacion.get()) a->activada = false;
    movimiento_estado(false);
    muerto = true;
    if (!atrapado) return;
    if (Mirar_A* m = mirar_a.get()) {
        m->setEnabled(true);
        m->activado = true;
    }
    ObjetosEnMano::vaciar_manos();
    if (Controlador* c = Controlador::controlador.get()) c->soltar_objeto();
    callLater("tras_morir", espera_tras_morir);
}

void Jugador::reproducir_cuerpo(const char* estado) {
    platform::Animator* a = animador_cuerpo.get();
    if (!a) return;
    a->setEnabled(true);
    // The rebind resets the animator first, so the state starts from a clean pose and not from
    // whatever was playing. If the state is missing, the animator is still enabled and reset.
    a->rebind();
    if (a->hasState(estado)) a->play(estado);
}

void Jugador::tras_morir() {
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->sangre, true);
    // Crouching selects "Morir_2"; without a controller he counts as standing.
    const bool agachado = controlador_fp && controlador_fp->crouching();
    reproducir_cuerpo(agachado ? "Morir_2" : "Morir");
    startRoutine(perder_hora(), "RutinaPerderHora");
}

void Jugador::electrocutar() {
    reproducir_cuerpo("Electrocutar");
    morir(false);
}

// Timed from the catch, he wakes at 0.5 + 3.5 = 4 s, can move at 11.8 s, and the enemy is reset at
// 16.8 s, which gives him a 5 s head start.
platform::Routine Jugador::perder_hora() {
    if (EstadoEscena* estado = EstadoEscena::estadoEscena.get()) {
        // The hour is added before the lives are checked, so this catch counts toward the game
        // over. With no EstadoEscena, no hour is counted and he wakes up each time.
        estado->SumarHora();
        if (estado->SinVidas()) {
            // The game over runs as its own routine and this one ends, so none of the waking steps
            // below happen.
            startRoutine(fin_del_juego(), "RutinaFinDelJuego");
            co_return;
        }
    }
    co_await platform::Seconds{espera_hasta_despertar};

    if (AnalyticsManager* analitica = AnalyticsManager::instance.get()) analitica->OnDayOver();
    if (AdsManager* anuncios = AdsManager::instance.get()) anuncios->CheckAd();
    UI_Canvas* canvas = UI_Canvas::ui_canvas.get();
    if (canvas) UI_Canvas::mostrar(canvas->hora, true);
    // The clock hides 4 s after it was last shown.
    cancelCalls("desactivar_hora");
    // Both delays run from the same moment: the sound comes 1.2 s after the clock appears and the
    // clock goes 2.8 s after the sound.
    callLater("sonido_hora", espera_sonido_hora);
    callLater("desactivar_hora", espera_ocultar_hora);
    if (Psicopata* p = psicopata.get()) {
        // Without a basement point the enemy stays where it stands but is still marked inmovil.
        if (const platform::Transform* sotano = p->punto_sotano.get()) p->resetear_posicion(sotano->position());
        p->inmovil = true;
    }
    if (Mirar_A* m = mirar_a.get()) {
        m->activado = false;
        m->setEnabled(false);
    }
    muerto = false;
    if ((canvas = UI_Canvas::ui_canvas.get())) {
        UI_Canvas::mostrar(canvas->sangre, false);
        UI_Canvas::mostrar(canvas->sangreEstatica, true);
    }
    // A glide begun while he lay dead would pull him out of the room and,
    // ending now that he is alive, give him his movement before he wakes.
    detener_deslizamiento();
    transform().setPosition(posicion_encerrado);
    transform().setRotation(platform::math::fromEuler(rotacion_encerrado));
    if (Controlador* c = Controlador::controlador.get()) c->agacharse(true);
    if (platform::Animator* a = animador_cuerpo.get())
        if (platform::Transform* torso = a->transform().child(0)) torso->setLocalRotation(platform::quat(1, 0, 0, 0));
    // Taken away again although morir already did so, because touching a floor trigger in the
    // meantime gives the controls back even to a dead player.
    movimiento_estado(false);
    reproducir_cuerpo("Examinar");
    if (Parpadeo* p = parpadeo.get()) p->ActivarParpadeo(2);
    co_await platform::Seconds{espera_hasta_moverse};

    movimiento_estado(true);
    co_await platform::Seconds{espera_hasta_soltar_al_psicopata};

    if (Psicopata* p = psicopata.get()) p->resetear_despues_del_ataque();
}

// Counted from its start, the final scene appears at 5 s, the fade at 19 s and the menu loads at
// 20.6 s. muerto stays set throughout, so a glide that ends meanwhile leaves the controls off.
platform::Routine Jugador::fin_del_juego() {
    co_await platform::Seconds{espera_fin_del_juego};

    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) {
        UI_Canvas::mostrar(canvas->joystick, false);
        UI_Canvas::mostrar(canvas->agacharse, false);
        UI_Canvas::mostrar(canvas->configuracion, false);
        UI_Canvas::mostrar(canvas->game_over, true);
    }
    if (platform::SceneObject* paquete = paquete_animacion_final.get()) paquete->setActive(true);
    if (Parpadeo* p = parpadeo.get()) p->ActivarParpadeo(2);
    // The enemy is deactivated, not destroyed, once the final animation's object is shown.
    if (Psicopata* p = psicopata.get()) p->object().setActive(false);
    co_await platform::Seconds{espera_hasta_desvanecer};

    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->desvanecer, true);
    co_await platform::Seconds{espera_hasta_el_menu};

    if (AnalyticsManager* analitica = AnalyticsManager::instance.get()) analitica->OnGameOver();
    if (AdsManager* anuncios = AdsManager::instance.get()) {
        anuncios->OnStopGhostModeAds();
        // The reference is read again, so CheckAd is skipped if the manager has gone during the
        // call before it.
        if ((anuncios = AdsManager::instance.get())) anuncios->CheckAd();
    }
    // Without the menu in the build this is a logged error and the house stays.
    engine().scenes().load(escena_menu);
}

void Jugador::sonido_hora() {
    if (const Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_fuente(fuente_sonido.get(), s->cambio_de_hora, volumen_sonido_hora);
}

void Jugador::desactivar_hora() {
    if (UI_Canvas* canvas = UI_Canvas::ui_canvas.get()) UI_Canvas::mostrar(canvas->hora, false);
}

}  // namespace encerrado
