#include "enemy/Psicopata.h"

#include <glm/geometric.hpp>

#include "enemy/Pasos.h"
#include "enemy/VistaPsicopata.h"
#include "enemy/Voz.h"
#include "flow/EstadoJuego.h"
#include "interface/audio/Agitacion.h"
#include "interface/effects/Mirar_A.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/MovementJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "world/player/Jugador.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Puerta.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

namespace {
// Seconds of door pause per metre a second of the agent's speed.
constexpr float pausa_por_velocidad = 0.4f;
// The animation speed and "Estado" pose of a door pause.
constexpr float velocidad_pausa_puerta = 1.8f;
constexpr int estado_caminar = 0;
constexpr int estado_pausa = 1;
constexpr int estado_ataque = 2;
// The walk animation runs this much faster than the agent, metre for metre.
constexpr float animacion_por_velocidad = 1.23f;
constexpr double espera_al_despertar = 40;
constexpr float volumen_grito = 0.7f;
// How far below his origin the floor under him is looked for.
constexpr float alcance_piso = 2;
}  // namespace

void Psicopata::declare(platform::ClassBuilder<Psicopata>& c) {
    platform::EnumNames::declare<Modo>(
        {{"Patrulla", Modo::Patrulla}, {"Persecucion", Modo::Persecucion}, {"Alerta", Modo::Alerta}});
    platform::EnumNames::declare<PersiguiendoA>({{"Jugador", PersiguiendoA::Jugador},
                                                 {"Objeto", PersiguiendoA::Objeto},
                                                 {"PuntoDeDestino", PersiguiendoA::PuntoDeDestino}});
    c.field("velocidadPatrullaF", &Psicopata::velocidadPatrullaF)
        .field("velocidadPersecucionF", &Psicopata::velocidadPersecucionF)
        .field("velocidadAlertaF", &Psicopata::velocidadAlertaF)
        .field("tiempoDormirF", &Psicopata::tiempoDormirF)
        .field("velocidadPatrullaN", &Psicopata::velocidadPatrullaN)
        .field("velocidadPersecucionN", &Psicopata::velocidadPersecucionN)
        .field("velocidadAlertaN", &Psicopata::velocidadAlertaN)
        .field("tiempoDormirN", &Psicopata::tiempoDormirN)
        .field("velocidadPatrullaD", &Psicopata::velocidadPatrullaD)
        .field("velocidadPersecucionD", &Psicopata::velocidadPersecucionD)
        .field("velocidadAlertaD", &Psicopata::velocidadAlertaD)
        .field("tiempoDormirD", &Psicopata::tiempoDormirD)
        .field("velocidadPatrullaE", &Psicopata::velocidadPatrullaE)
        .field("velocidadPersecucionE", &Psicopata::velocidadPersecucionE)
        .field("velocidadAlertaE", &Psicopata::velocidadAlertaE)
        .field("tiempoDormirE", &Psicopata::tiempoDormirE)
        .field("ojos", &Psicopata::ojos)
        .field("fuenteExtra", &Psicopata::fuenteExtra)
        .field("fuentePasos", &Psicopata::fuentePasos)
        .field("punto_sotano", &Psicopata::punto_sotano)
        .field("animator", &Psicopata::animator)
        .method("despertar", &Psicopata::despertar)
        .method("continuar_tras_puerta", &Psicopata::continuar_tras_puerta)
        .method("ColliderModoFantasmaActivado", &Psicopata::ColliderModoFantasmaActivado);
}

platform::Component* Psicopata::componente_llamado(std::string_view clase) const {
    for (auto& c : object().components())
        if (c->componentClass() && c->componentClass()->name() == clase && !c->isDestroyed()) return c.get();
    return nullptr;
}

void Psicopata::onCreate() {
    nav_mesh_agent = getComponent<platform::NavigationAgent>();
    EstadoPatrulla = componente_llamado("EstadoPatrulla");
    EstadoAlerta = componente_llamado("EstadoAlerta");
    EstadoPersecucion = componente_llamado("EstadoPersecucion");
    mirar_jugador = getComponent<Mirar_A>();
    pasos = getComponent<Pasos>();
    voz = getComponent<Voz>();
    for (auto* caja : object().getComponents<platform::BoxCollider>())
        if (!caja->isTrigger()) {
            colisionador_solido = caja;
            break;
        }
    jugador = engine().findObjectOfType<Jugador>();
    vista_psicopata = engine().findObjectOfType<VistaPsicopata>();
    joystick_fp = engine().findObjectOfType<platform::MovementJoystick>();
    controlador_fp = engine().findObjectOfType<platform::FirstPersonController>();
    agitacion = engine().findObjectOfType<Agitacion>();

    // What a scene must give him; without it the step that needs it is skipped.
    if (!nav_mesh_agent) platform::Log::warning(describe() + ": no navigation agent on its object");
    if (!ojos) platform::Log::warning(describe() + ": no eyes (ojos) set");
}

void Psicopata::onFirstRun() {
    asignar_velocidades();
    en_espera = true;
    callLater("despertar", espera_al_despertar);
}

void Psicopata::asignar_velocidades() {
    using D = EstadoJuego::Dificultad;
    switch (EstadoJuego::dificultadActual()) {
    case D::Facil:
        velocidadPatrulla = velocidadPatrullaF;
        velocidadPersecucion = velocidadPersecucionF;
        velocidadAlerta = velocidadAlertaF;
        tiempoDormir = tiempoDormirF;
        break;
    case D::Normal:
        velocidadPatrulla = velocidadPatrullaN;
        velocidadPersecucion = velocidadPersecucionN;
        velocidadAlerta = velocidadAlertaN;
        tiempoDormir = tiempoDormirN;
        break;
    case D::Dificil:
        velocidadPatrulla = velocidadPatrullaD;
        velocidadPersecucion = velocidadPersecucionD;
        velocidadAlerta = velocidadAlertaD;
        tiempoDormir = tiempoDormirD;
        break;
    case D::Extrema:
    case D::Fantasma:
        velocidadPatrulla = velocidadPatrullaE;
        velocidadPersecucion = velocidadPersecucionE;
        velocidadAlerta = velocidadAlertaE;
        tiempoDormir = tiempoDormirE;
        break;
    }
}

void Psicopata::activar_estado(platform::Component* estado) {
    if (platform::Component* previo = estado_actual.get()) previo->setEnabled(false);
    estado_actual = estado;
    if (estado) estado->setEnabled(true);
}

void Psicopata::inicializar_estado(Modo modo) {
    float velocidad = 0;
    switch (modo) {
    case Modo::Patrulla: velocidad = velocidadPatrulla; break;
    case Modo::Persecucion: velocidad = velocidadPersecucion; break;
    case Modo::Alerta: return;  // the alert sets its own animation speed
    }
    if (nav_mesh_agent) nav_mesh_agent->speed = velocidad;
    if (platform::Animator* a = animator.get()) a->setSpeed(velocidad * animacion_por_velocidad);
}

bool Psicopata::agente_activo() const { return nav_mesh_agent && nav_mesh_agent->isActiveAndEnabled(); }

bool Psicopata::activo(const platform::Ref<platform::Component>& estado) {
    return estado && estado->isActiveAndEnabled();
}

void Psicopata::actualizar_destino(const platform::vec3& destino, PersiguiendoA tipo) {
    if (VistaPsicopata* vista = vista_psicopata.get())
        vista->ajustar_escala_de_vision(tipo == PersiguiendoA::PuntoDeDestino);
    persiguiendo = tipo == PersiguiendoA::Jugador;
    if (!agente_activo() || inmovil || atacando) return;
    nav_mesh_agent->setDestination(destino);
    nav_mesh_agent->setStopped(false);
    en_espera = false;
    destino_actual = destino;
}

bool Psicopata::en_destino() const {
    if (!agente_activo()) return false;
    return nav_mesh_agent->remainingDistance() <= nav_mesh_agent->stoppingDistance && !nav_mesh_agent->pathPending();
}

void Psicopata::detener() {
    if (agente_activo()) nav_mesh_agent->setStopped(true);
}

void Psicopata::reaunudar() {
    if (agente_activo()) nav_mesh_agent->setStopped(false);
}

void Psicopata::despertar() {
    if (en_espera) activar_estado(EstadoPatrulla.get());
}

void Psicopata::nuevo_ruido(const platform::Transform& fuente, bool forzar) {
    const platform::vec3 punto = fuente.position();
    const float parada = nav_mesh_agent ? nav_mesh_agent->stoppingDistance : 0.0f;
    const bool lejos = glm::distance(destino_actual, punto) > parada;
    if ((lejos || forzar) && !inmovil && !atacando) {
        actualizar_destino(punto, PersiguiendoA::Objeto);
        activar_estado(EstadoPersecucion.get());
    }
}

bool Psicopata::puerta_final_abierta() const {
    // The play is over once the final door is open.
    const PuertaFinal* puerta = PuertaFinal::puertaFinal.get();
    return puerta && puerta->abierta;
}

void Psicopata::atacar() {
    const VistaPsicopata* vista = vista_psicopata.get();
    if (desmayado || !vista || !vista->loVe || puerta_final_abierta() || EstadoJuego::modoFantasmaActual()) return;
    if (platform::Animator* a = animator.get()) {
        a->setSpeed(1);
        a->setInteger("Estado", estado_ataque);
    }
    // The player's death and lost hour; they later call resetear_posicion
    // and resetear_despues_del_ataque.
    if (Jugador* j = jugador.get()) j->morir(true);
    detener();
    atacando = true;
    mirar_al_jugador(true);
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->psicopata_grito, transform().position(), volumen_grito);
}

void Psicopata::mirar_al_jugador(bool mirar) {
    // On: one smooth turn toward the player; off: the request is dropped.
    Mirar_A* m = mirar_jugador.get();
    if (!m) return;
    m->setEnabled(mirar);
    m->activado = mirar;
}

void Psicopata::resetear_posicion(const platform::vec3& punto) {
    if (nav_mesh_agent) nav_mesh_agent->warp(punto);
}

void Psicopata::resetear_despues_del_ataque() {
    reaunudar();
    en_espera = true;
    // The patrol's first step runs now, while the flags below still refuse
    // its voice and its first destination.
    activar_estado(EstadoPatrulla.get());
    atacando = false;
    mirar_al_jugador(false);
    inmovil = false;
}

void Psicopata::ColliderModoFantasmaActivado(bool activado) {
    if (platform::BoxCollider* caja = colisionador_solido.get()) caja->setEnabled(activado && !jugador_dentro);
}

platform::RaycastHit Psicopata::raycast_hit(const platform::vec3& fin, std::uint32_t capas) {
    platform::RaycastHit hit;
    platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
    const platform::Transform* desde = ojos.get();
    if (!fisica || !desde) return hit;
    if (!fisica->linecast(desde->position(), fin, capas, hit)) return {};
    return hit;
}

std::string Psicopata::SuperficieTag() {
    const int piso = engine().project().layer("PisoAgente");
    if (piso < 0) return {};
    const platform::RaycastHit hit =
        raycast_hit(transform().position() + platform::vec3(0, -alcance_piso, 0), 1u << piso);
    // No floor within reach: no tag, so no footstep plays.
    const platform::SceneObject* objeto = hit.object.get();
    return objeto ? objeto->tag() : std::string();
}

float Psicopata::intervalo_pasos() const {
    const float velocidad = activo(EstadoPersecucion) ? velocidadPersecucion : velocidadPatrulla;
    return factor_pasos / velocidad;
}

void Psicopata::onFrame() {
    reproducir_pasos();
    sonido_de_arrastre();
}

void Psicopata::reproducir_pasos() {
    if (atacando || desmayado || en_espera || activo(EstadoAlerta)) return;
    const double ahora = engine().time().now();
    if (intervalo_pasos() < ahora - ultimo_paso) {
        if (Pasos* p = pasos.get()) p->PlayFootstepSounds(fuentePasos.get());
        ultimo_paso = ahora;
    }
}

bool Psicopata::cuerpo_arrastrado() const {
    // Read from the body-dragging component (esta_arrastrando) once the
    // bones can be dragged; until then nobody drags him.
    return false;
}

void Psicopata::sonido_de_arrastre() {
    platform::AudioSource* fuente = fuenteExtra.get();
    if (!fuente) return;
    const bool moviendose = (joystick_fp && joystick_fp->enMovmiento) || (controlador_fp && controlador_fp->enMovimiento);
    if (cuerpo_arrastrado() && moviendose) {
        if (!fuente->isPlaying()) fuente->play();
    } else if (fuente->isPlaying()) {
        fuente->stop();
    }
}

void Psicopata::activar_agitacion(bool activada) {
    if (Agitacion* a = agitacion.get()) a->activada = activada;
}

void Psicopata::onDisable() { activar_agitacion(false); }

void Psicopata::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Puerta")) abrir_puerta(other);
}

void Psicopata::onTriggerStay(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) jugador_dentro = true;
}

void Psicopata::onTriggerExit(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) jugador_dentro = false;
}

void Psicopata::abrir_puerta(platform::Collider& colisionador) {
    auto* puerta = colisionador.object().getComponent<Puerta>();
    if (!puerta || puerta->esta_abierta) return;
    puerta->accion_general();
    pausa_puerta();
    const float velocidad = nav_mesh_agent ? nav_mesh_agent->speed : 0.0f;
    callLater("continuar_tras_puerta", velocidad * pausa_por_velocidad);
}

void Psicopata::pausa_puerta() {
    if (!agente_activo()) return;
    detener();
    if (platform::Animator* a = animator.get()) {
        velocidad_animacion_previa = a->speed();
        a->setSpeed(velocidad_pausa_puerta);
        a->setInteger("Estado", estado_pausa);
    }
}

void Psicopata::continuar_tras_puerta() {
    // A pause that ends during an attack must not set him walking mid-catch.
    if (!agente_activo() || atacando) return;
    reaunudar();
    if (platform::Animator* a = animator.get()) {
        a->setSpeed(velocidad_animacion_previa);
        a->setInteger("Estado", estado_caminar);
    }
}

}  // namespace encerrado
