/*
 * Drives the enemy by keeping at most one state component enabled through activar_estado, while a
 * navigation agent does the walking. He waits until a timer or an accepted noise sets him off, and
 * each destination passes through actualizar_destino, which refuses it while he is held still or
 * attacking. A knock-out swaps animation and navigation for physical bones; routines then fade
 * him, wake him and move him to the waypoint farthest from the player. buscar_cuerpo has to run
 * before the first knock-out, since it gathers the bones and materials used there.
 */
#include "enemy/Psicopata.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "enemy/DragRigidbody.h"
#include "enemy/EstadoPatrulla.h"
#include "enemy/Hueso.h"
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
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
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
// Values of the animator's "Estado" parameter; they have to match the transitions set up in the
// animation.
constexpr int estado_caminar = 0;
constexpr int estado_pausa = 1;
constexpr int estado_ataque = 2;
// The walk animation runs this much faster than the agent, metre for metre.
constexpr float animacion_por_velocidad = 1.23f;
constexpr double espera_al_despertar = 40;
constexpr float volumen_grito = 0.7f;
// How far below his origin the floor under him is looked for.
constexpr float alcance_piso = 2;
// The fade before he wakes up, in seconds.
constexpr float duracion_desvanecer = 3;

// The first object named `nombre` under `raiz` (itself included) with a T.
template <class T>
T* buscar_con_nombre(const platform::SceneObject& raiz, std::string_view nombre) {
    // Depth first: an object with the right name but no T does not end the search, which goes on
    // through its children.
    if (raiz.name() == nombre)
        if (T* t = raiz.getComponent<T>()) return t;
    for (platform::Transform* c : raiz.transform().children())
        if (T* t = buscar_con_nombre<T>(c->object(), nombre)) return t;
    return nullptr;
}

template <class R>
void poner_material(R* renderer, const std::shared_ptr<platform::Material>& material) {
    if (!renderer || !material) return;
    // A renderer that reports no materials still gets slot 0 set; one that reports three gets
    // slots 0, 1 and 2.
    const int n = renderer->materialCount() > 0 ? renderer->materialCount() : 1;
    for (int i = 0; i < n; ++i) renderer->setMaterial(i, material);
}
}  // namespace

void Psicopata::declare(platform::ClassBuilder<Psicopata>& c) {
    platform::EnumNames::declare<Modo>(
        {{"Patrulla", Modo::Patrulla}, {"Persecucion", Modo::Persecucion}, {"Alerta", Modo::Alerta}});
    platform::EnumNames::declare<PersiguiendoA>({{"Jugador", PersiguiendoA::Jugador},
                                                 {"Objeto", PersiguiendoA::Objeto},
                                                 {"PuntoDeDestino", PersiguiendoA::PuntoDeDestino}});
    // despertar and continuar_tras_puerta are also called through callLater by the names given
    // here, so the texts must stay the same in both places.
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
        .field("mesh_psicopata", &Psicopata::mesh_psicopata)
        .field("psicopata_eyes", &Psicopata::psicopata_eyes)
        .field("psicopata_mouthT", &Psicopata::psicopata_mouthT)
        .field("psicopata_mouthB", &Psicopata::psicopata_mouthB)
        .field("chainsaw", &Psicopata::chainsaw)
        .field("psicopata_albido", &Psicopata::psicopata_albido)
        .field("chainsaw_albido", &Psicopata::chainsaw_albido)
        .field("psicopata_transparente", &Psicopata::psicopata_transparente)
        .field("chainsaw_transparente", &Psicopata::chainsaw_transparente)
        .method("despertar", &Psicopata::despertar)
        .method("continuar_tras_puerta", &Psicopata::continuar_tras_puerta)
        .method("ColliderModoFantasmaActivado", &Psicopata::ColliderModoFantasmaActivado);
}

platform::Component* Psicopata::componente_llamado(std::string_view clase) const {
    // Compares the registered class name, so the three states can be held as plain components and
    // switched alike. The result is null when his object has no such component.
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
    // The first box that is not a trigger is the one that blocks the player;
    // ColliderModoFantasmaActivado switches it on and off.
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
    buscar_cuerpo();
    asignar_velocidades();
    // Set before the timer starts: despertar acts only if this is still true when the wait is
    // over.
    en_espera = true;
    callLater("despertar", espera_al_despertar);
}

void Psicopata::asignar_velocidades() {
    using D = EstadoJuego::Dificultad;
    // Copies one of the four sets of scene values into the fields the rest of the class reads.
    // There is no default case, so another value would leave those fields as they are.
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
    // These two difficulties share the E set.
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
    // The old state goes off before the new one comes on, so two are never enabled together by
    // this method. Passing the current state switches it off and on again, and passing null leaves
    // none enabled.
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
    // Keeps the feet in time with the ground covered: a speed of 2 gives an animation speed of
    // 2.46.
    if (platform::Animator* a = animator.get()) a->setSpeed(velocidad * animacion_por_velocidad);
}

bool Psicopata::agente_activo() const { return nav_mesh_agent && nav_mesh_agent->isActiveAndEnabled(); }

bool Psicopata::activo(const platform::Ref<platform::Component>& estado) {
    return estado && estado->isActiveAndEnabled();
}

void Psicopata::actualizar_destino(const platform::vec3& destino, PersiguiendoA tipo) {
    // The vision scale and the `persiguiendo` flag follow the request even when the destination
    // itself is refused below.
    if (VistaPsicopata* vista = vista_psicopata.get())
        vista->ajustar_escala_de_vision(tipo == PersiguiendoA::PuntoDeDestino);
    persiguiendo = tipo == PersiguiendoA::Jugador;
    // An agent switched off by a knock-out takes no destination, and during an attack he must stay
    // where he is.
    if (!agente_activo() || inmovil || atacando) return;
    nav_mesh_agent->setDestination(destino);
    nav_mesh_agent->setStopped(false);
    // An accepted destination ends the waiting, so a despertar still to come will not pull him
    // back to the patrol.
    en_espera = false;
    destino_actual = destino;
}

bool Psicopata::en_destino() const {
    if (!agente_activo()) return false;
    // A path still being worked out does not count as arrival, whatever distance the agent gives
    // meanwhile.
    return nav_mesh_agent->remainingDistance() <= nav_mesh_agent->stoppingDistance && !nav_mesh_agent->pathPending();
}

void Psicopata::detener() {
    if (agente_activo()) nav_mesh_agent->setStopped(true);
}

void Psicopata::reaunudar() {
    if (agente_activo()) nav_mesh_agent->setStopped(false);
}

void Psicopata::despertar() {
    // Does nothing if a noise or another destination has already set him off.
    if (en_espera) activar_estado(EstadoPatrulla.get());
}

void Psicopata::nuevo_ruido(const platform::Transform& fuente, bool forzar) {
    const platform::vec3 punto = fuente.position();
    const float parada = nav_mesh_agent ? nav_mesh_agent->stoppingDistance : 0.0f;
    // Measured from the destination he already has, not from where he stands. With a stopping
    // distance of 1, a noise 0.6 away from that destination changes nothing unless `forzar` is
    // set, since he would end up there anyway.
    const bool lejos = glm::distance(destino_actual, punto) > parada;
    if ((lejos || forzar) && !inmovil && !atacando) {
        // The destination is set before the pursuit is enabled, so that state starts with the
        // noise as its goal.
        actualizar_destino(punto, PersiguiendoA::Objeto);
        activar_estado(EstadoPersecucion.get());
    }
}

bool Psicopata::puerta_final_abierta() const {
    // The play is over once the final door is open.
    const PuertaFinal* puerta = PuertaFinal::puertaFinal.get();
    // A scene without a final door counts as not open, so attacks stay possible.
    return puerta && puerta->abierta;
}

void Psicopata::atacar() {
    const VistaPsicopata* vista = vista_psicopata.get();
    // A catch needs the player in sight at this moment; it is refused while he lies knocked out,
    // once the final door is open and in ghost mode.
    if (desmayado || !vista || !vista->loVe || puerta_final_abierta() || EstadoJuego::modoFantasmaActual()) return;
    if (platform::Animator* a = animator.get()) {
        a->setSpeed(1);
        a->setInteger("Estado", estado_ataque);
    }
    // The player's death and lost hour; they later call resetear_posicion
    // and resetear_despues_del_ataque.
    if (Jugador* j = jugador.get()) j->morir(true);
    detener();
    // Until resetear_despues_del_ataque clears this, noises and new destinations are refused,
    // footsteps are silent and the end of a door pause does not set him walking.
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
    // The move goes through the agent; without one he stays where he is.
    if (nav_mesh_agent) nav_mesh_agent->warp(punto);
}

void Psicopata::resetear_despues_del_ataque() {
    reaunudar();
    // Keeps footsteps silent until a destination is accepted again.
    en_espera = true;
    // The patrol's first step runs now, while the flags below still refuse
    // its voice and its first destination.
    activar_estado(EstadoPatrulla.get());
    atacando = false;
    mirar_al_jugador(false);
    inmovil = false;
}

void Psicopata::ColliderModoFantasmaActivado(bool activado) {
    // The box stays off while the player overlaps his trigger, since a solid box switched on
    // around the player would have the two bodies inside each other. A call made at that time
    // leaves it off, and a later call is needed to switch it on.
    if (platform::BoxCollider* caja = colisionador_solido.get()) caja->setEnabled(activado && !jugador_dentro);
}

// Despite its name this tests the segment from his eyes to `fin`. The hit is empty when there is
// no physics world, no eyes or nothing in the way on `capas`, so callers need only look at its
// object.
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
    // A missing layer gives a negative index, which must not reach the shift below. Layer 3, for
    // instance, gives the mask 8, so that layer alone is tested.
    if (piso < 0) return {};
    const platform::RaycastHit hit =
        raycast_hit(transform().position() + platform::vec3(0, -alcance_piso, 0), 1u << piso);
    // No floor within reach: no tag, so no footstep plays.
    const platform::SceneObject* objeto = hit.object.get();
    return objeto ? objeto->tag() : std::string();
}

float Psicopata::intervalo_pasos() const {
    // The faster he moves, the closer the steps: twice the speed halves the interval. States other
    // than the pursuit use the patrol speed.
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
    // The last step's time stands still while he is silent, so after a silence longer than the
    // interval the first step sounds at once. It is also renewed when the floor has no tag, which
    // puts off the next look at the floor by a full interval.
    if (intervalo_pasos() < ahora - ultimo_paso) {
        if (Pasos* p = pasos.get()) p->PlayFootstepSounds(fuentePasos.get());
        ultimo_paso = ahora;
    }
}

bool Psicopata::cuerpo_arrastrado() const {
    const DragRigidbody* d = drag_rigidbody.get();
    return d && d->esta_arrastrando;
}

void Psicopata::buscar_cuerpo() {
    // The body comes from the generated rig under his object; scene data may
    // name its parts and looks, and what it leaves out is found here.
    if (!drag_rigidbody) drag_rigidbody = getComponentInChildren<DragRigidbody>(true);
    // Cleared first, so running this again does not list a bone twice. The search covers the whole
    // scene and not only his own children.
    huesos.clear();
    for (Hueso* h : engine().findObjectsOfType<Hueso>()) huesos.emplace_back(h);
    const platform::SceneObject& raiz = object();
    if (!mesh_psicopata) mesh_psicopata = getComponentInChildren<platform::SkinnedMeshRenderer>(true);
    if (!psicopata_eyes) psicopata_eyes = buscar_con_nombre<platform::MeshRenderer>(raiz, "Ojos");
    if (!psicopata_mouthT) psicopata_mouthT = buscar_con_nombre<platform::MeshRenderer>(raiz, "Boca superior");
    if (!psicopata_mouthB) psicopata_mouthB = buscar_con_nombre<platform::MeshRenderer>(raiz, "Boca inferior");
    if (!chainsaw) chainsaw = buscar_con_nombre<platform::MeshRenderer>(raiz, "Machete");
    // Loads a material only where scene data gave none. The error text is dropped because the
    // warning below reports a material that is still missing.
    auto material = [&](platform::Asset<platform::Material>& campo, const char* archivo) {
        if (campo) return;
        std::string error;
        campo.value = engine().assets().load<platform::Material>(std::string("generated/rigs/") + archivo, error);
    };
    // The opaque looks are those the renderers start with.
    if (!psicopata_albido && mesh_psicopata && mesh_psicopata->materialCount() > 0)
        psicopata_albido.value = mesh_psicopata->materials()[0];
    // Slot 0 has to be read before a fade swaps the materials, or the see-through look would be
    // kept as the opaque one.
    if (!chainsaw_albido && chainsaw && chainsaw->materialCount() > 0) chainsaw_albido.value = chainsaw->materials()[0];
    if (mesh_psicopata || chainsaw) {
        material(psicopata_transparente, "psicopata_transparente.material.json");
        material(chainsaw_transparente, "machete_transparente.material.json");
        if (!psicopata_transparente || !chainsaw_transparente)
            platform::Log::warning(describe() + ": no see-through looks for the fade before he wakes up");
    }
}

// The body, eyes and both mouth parts share one material, so changing its colour fades all four
// together; the weapon has its own. poner_material skips a missing material, and that renderer
// then keeps its present look.
void Psicopata::poner_materiales(bool transparentes) {
    const auto& cuerpo = transparentes ? psicopata_transparente.value : psicopata_albido.value;
    const auto& arma = transparentes ? chainsaw_transparente.value : chainsaw_albido.value;
    poner_material(mesh_psicopata.get(), cuerpo);
    poner_material(psicopata_eyes.get(), cuerpo);
    poner_material(psicopata_mouthT.get(), cuerpo);
    poner_material(psicopata_mouthB.get(), cuerpo);
    poner_material(chainsaw.get(), arma);
}

// Switches him between animated and physical. The animator and the agent go off with true, since
// they would otherwise go on posing and moving a body that physics now controls, and `desmayado`
// tells the bones whether they may be grabbed.
void Psicopata::ragdoll(bool activo) {
    activar_agitacion(false);
    if (platform::Animator* a = animator.get()) a->setEnabled(!activo);
    if (platform::NavigationAgent* agente = nav_mesh_agent.get()) agente->setEnabled(!activo);
    desmayado = activo;
    if (DragRigidbody* d = drag_rigidbody.get()) d->setEnabled(activo);
    for (auto& h : huesos)
        if (Hueso* hueso = h.get()) hueso->ragdoll(activo);
    // resetear_desmayo itself calls this with false, so returning here also keeps that routine
    // from stopping itself below.
    if (!activo) return;
    // One knock-out at a time: a hit while he is down starts his time again,
    // and a fade already under way gives way to the opaque looks.
    if (rutina_desmayo) stopRoutine(rutina_desmayo);
    if (rutina_desvanecer) {
        stopRoutine(rutina_desvanecer);
        rutina_desvanecer = {};
        poner_materiales(false);
    }
    rutina_desmayo = startRoutine(resetear_desmayo(), "resetear_desmayo");
}

platform::Routine Psicopata::resetear_desmayo() {
    const float tiempo = duracion_desvanecer;
    // tiempoDormir includes the fade: with 20 he lies still for 17 seconds, fades for 3 and wakes
    // at 20.
    co_await platform::Seconds{tiempoDormir - tiempo};
    // Started beside this routine and not awaited; its handle is kept so that a new hit can stop
    // it.
    rutina_desvanecer = startRoutine(desvanecer(), "desvanecer");
    co_await platform::Seconds{tiempo};
    // Has to come before the move, because it enables the agent again and resetear_posicion works
    // through that agent.
    ragdoll(false);
    resetear_posicion(punto_mas_lejano());
    transform().setRotation(platform::quat(1, 0, 0, 0));
    mirar_al_jugador(false);
    // Forgets the finished routine, so the next knock-out has nothing old to stop.
    rutina_desmayo = {};
}

platform::Routine Psicopata::desvanecer() {
    poner_materiales(true);
    const platform::Color blanco{1, 1, 1, 1};
    // The last fade left these materials almost clear, so they start again from full opacity.
    if (platform::Material* m = psicopata_transparente.get()) m->setColor(blanco);
    if (platform::Material* m = chainsaw_transparente.get()) m->setColor(blanco);
    const double tiempoInicial = engine().time().now();
    const double tiempoLerp = duracion_desvanecer;
    const double tiempoFinal = tiempoInicial + duracion_desvanecer;
    while (engine().time().now() < tiempoFinal) {
        // Goes from 0 to 1 over the fade and alpha is the rest: 0.75 seconds in, f is 0.25 and
        // alpha 0.75. The clamp keeps alpha within 0 and 1.
        const double f = std::clamp((engine().time().now() - tiempoInicial) / tiempoLerp, 0.0, 1.0);
        const platform::Color color{1, 1, 1, static_cast<float>(1.0 - f)};
        if (platform::Material* m = psicopata_transparente.get()) m->setColor(color);
        if (platform::Material* m = chainsaw_transparente.get()) m->setColor(color);
        poner_materiales(true);
        co_await platform::PhysicsStep{};
    }
    // He is opaque again from here on; ragdoll does the same when it cuts a fade short.
    poner_materiales(false);
    rutina_desvanecer = {};
}

platform::vec3 Psicopata::punto_mas_lejano() const {
    // The namespace is needed because the member EstadoPatrulla hides the class of the same name.
    const auto* patrulla = dynamic_cast<const encerrado::EstadoPatrulla*>(EstadoPatrulla.get());
    const Jugador* j = jugador.get();
    platform::vec3 mejor = transform().position();
    if (!patrulla) return mejor;
    // `mejor` starts as his own position, which may be farther from the player than all the
    // waypoints. The flag makes the first valid waypoint replace it regardless; with distances 4,
    // 9 and 9 the second one is returned. Without a patrol or waypoints he stays where he is.
    bool primero = true;
    const platform::vec3 desde = j ? j->transform().position() : transform().position();
    for (const auto& punto : patrulla->puntos_de_camino) {
        const platform::Transform* w = punto.get();
        if (!w) continue;
        // Strictly farther: the first of equally far waypoints stays.
        if (primero || glm::distance(desde, w->position()) > glm::distance(desde, mejor)) mejor = w->position();
        primero = false;
    }
    return mejor;
}

void Psicopata::sonido_de_arrastre() {
    platform::AudioSource* fuente = fuenteExtra.get();
    if (!fuente) return;
    // Either way of moving the player counts, the joystick or the first person controller.
    const bool moviendose = (joystick_fp && joystick_fp->enMovmiento) || (controlador_fp && controlador_fp->enMovimiento);
    if (cuerpo_arrastrado() && moviendose) {
        // Started only when silent, because this runs every frame and would otherwise begin the
        // sound anew each time.
        if (!fuente->isPlaying()) fuente->play();
    } else if (fuente->isPlaying()) {
        fuente->stop();
    }
}

void Psicopata::activar_agitacion(bool activada) {
    if (Agitacion* a = agitacion.get()) a->activada = activada;
}

// Keeps the agitation effect from staying on after he is switched off.
void Psicopata::onDisable() { activar_agitacion(false); }

void Psicopata::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Puerta")) abrir_puerta(other);
}

void Psicopata::onTriggerStay(platform::Collider& other) {
    // Set on every stay event and not just on entry, so the flag holds for as long as the two
    // overlap.
    if (other.object().compareTag("Jugador")) jugador_dentro = true;
}

void Psicopata::onTriggerExit(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) jugador_dentro = false;
}

void Psicopata::abrir_puerta(platform::Collider& colisionador) {
    auto* puerta = colisionador.object().getComponent<Puerta>();
    // A door that is already open costs him no pause.
    if (!puerta || puerta->esta_abierta) return;
    puerta->accion_general();
    pausa_puerta();
    const float velocidad = nav_mesh_agent ? nav_mesh_agent->speed : 0.0f;
    // A faster enemy pauses longer: a speed of 2 gives 0.8 seconds. Without an agent the wait is
    // 0, and continuar_tras_puerta then does nothing.
    callLater("continuar_tras_puerta", velocidad * pausa_por_velocidad);
}

void Psicopata::pausa_puerta() {
    if (!agente_activo()) return;
    detener();
    if (platform::Animator* a = animator.get()) {
        // Kept for continuar_tras_puerta, which restores the walking pace of the state he was in.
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
