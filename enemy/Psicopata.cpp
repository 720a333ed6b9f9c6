#include "enemy/Psicopata.h"

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "world/puzzles/Puerta.h"

namespace encerrado {

namespace {
// Seconds of door pause per metre a second of the agent's speed.
constexpr float pausa_por_velocidad = 0.4f;
// The animation speed and "Estado" pose of a door pause.
constexpr float velocidad_pausa_puerta = 1.8f;
constexpr int estado_caminar = 0;
constexpr int estado_pausa = 1;
}  // namespace

void Psicopata::declare(platform::ClassBuilder<Psicopata>& c) {
    platform::EnumNames::declare<Modo>(
        {{"Patrulla", Modo::Patrulla}, {"Persecucion", Modo::Persecucion}, {"Alerta", Modo::Alerta}});
    platform::EnumNames::declare<PersiguiendoA>({{"Jugador", PersiguiendoA::Jugador},
                                                 {"Objeto", PersiguiendoA::Objeto},
                                                 {"PuntoDeDestino", PersiguiendoA::PuntoDeDestino}});
    c.field("animator", &Psicopata::animator).method("continuar_tras_puerta", &Psicopata::continuar_tras_puerta);
}

platform::Component* Psicopata::estado_llamado(std::string_view clase) const {
    for (auto& c : object().components())
        if (c->componentClass() && c->componentClass()->name() == clase && !c->isDestroyed()) return c.get();
    return nullptr;
}

void Psicopata::onCreate() {
    nav_mesh_agent = getComponent<platform::NavigationAgent>();
    EstadoPatrulla = estado_llamado("EstadoPatrulla");
    EstadoAlerta = estado_llamado("EstadoAlerta");
    EstadoPersecucion = estado_llamado("EstadoPersecucion");
}

void Psicopata::onFirstRun() { en_espera = true; }

void Psicopata::activar_estado(platform::Component* estado) {
    if (platform::Component* previo = estado_actual.get()) previo->setEnabled(false);
    estado_actual = estado;
    if (estado) estado->setEnabled(true);
}

bool Psicopata::agente_activo() const { return nav_mesh_agent && nav_mesh_agent->isActiveAndEnabled(); }

void Psicopata::actualizar_destino(const platform::vec3& destino, PersiguiendoA tipo) {
    persiguiendo = tipo == PersiguiendoA::Jugador;
    if (!agente_activo() || inmovil || atacando) return;
    nav_mesh_agent->setDestination(destino);
    nav_mesh_agent->setStopped(false);
    en_espera = false;
    destino_actual = destino;
}

void Psicopata::detener() {
    if (agente_activo()) nav_mesh_agent->setStopped(true);
}

void Psicopata::reaunudar() {
    if (agente_activo()) nav_mesh_agent->setStopped(false);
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

void Psicopata::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Puerta")) abrir_puerta(other);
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
