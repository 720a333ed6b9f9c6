#pragma once

#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class Collider;
class NavigationAgent;
}  // namespace platform

namespace encerrado {

// The enemy: the one entry point through which the house acts on him. For
// now he answers noises, opens the closed doors he walks into and switches
// between his behaviour-state components, which sit on his own object.
class Psicopata : public platform::Component {
public:
    enum class Modo { Patrulla = 0, Persecucion = 1, Alerta = 2 };
    enum class PersiguiendoA { Jugador = 0, Objeto = 1, PuntoDeDestino = 2 };

    static void declare(platform::ClassBuilder<Psicopata>& c);

    platform::Ref<platform::NavigationAgent> nav_mesh_agent;
    // The last destination actually given to the agent.
    platform::vec3 destino_actual{0};
    platform::Ref<platform::Component> estado_actual;
    platform::Ref<platform::Animator> animator;
    float velocidad_animacion_previa = 1;
    platform::Ref<platform::Component> EstadoPatrulla;
    platform::Ref<platform::Component> EstadoAlerta;
    platform::Ref<platform::Component> EstadoPersecucion;
    // Idle: true from the first run until a destination is actually set.
    bool en_espera = false;
    bool atacando = false;
    bool desmayado = false;
    bool persiguiendo = false;
    bool inmovil = false;

    // Makes `estado` the only enabled state component; enabling it again
    // restarts it.
    void activar_estado(platform::Component* estado);
    void actualizar_destino(const platform::vec3& destino, PersiguiendoA tipo);
    void detener();
    void reaunudar();
    // A noise at `fuente`: he goes there in the chase state unless he is
    // already heading there (within his stopping distance) and not forced.
    void nuevo_ruido(const platform::Transform& fuente, bool forzar);
    // Called by name when a door pause ends.
    void continuar_tras_puerta();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onTriggerEnter(platform::Collider& other) override;

private:
    void abrir_puerta(platform::Collider& puerta);
    void pausa_puerta();
    bool agente_activo() const;
    // The component on his own object whose registered class has this name.
    platform::Component* estado_llamado(std::string_view clase) const;
};

}  // namespace encerrado
