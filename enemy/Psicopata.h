#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class Animator;
class AudioSource;
class BoxCollider;
class Collider;
class FirstPersonController;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class MovementJoystick;
class NavigationAgent;
}  // namespace platform

namespace encerrado {

class Agitacion;
class DragRigidbody;
class Hueso;
class Jugador;
class Mirar_A;
class Pasos;
class VistaPsicopata;
class Voz;

// The enemy: the one entry point through which the house acts on him. He
// holds his speeds for the chosen difficulty, switches between his three
// behaviour-state components (on his own object, exactly one enabled), gives
// his agent its destinations, answers noises, attacks the player, opens the
// closed doors he walks into and plays his footsteps.
class Psicopata : public platform::Component {
public:
    enum class Modo { Patrulla = 0, Persecucion = 1, Alerta = 2 };
    enum class PersiguiendoA { Jugador = 0, Objeto = 1, PuntoDeDestino = 2 };

    static void declare(platform::ClassBuilder<Psicopata>& c);

    // The speeds and knock-out time of this game, copied from one set below.
    float velocidadPatrulla = 0;
    float velocidadPersecucion = 0;
    float velocidadAlerta = 0;
    float tiempoDormir = 0;
    // One set per difficulty: Facil, Normal, Dificil, and Extrema (also Fantasma).
    float velocidadPatrullaF = 0, velocidadPersecucionF = 0, velocidadAlertaF = 0, tiempoDormirF = 0;
    float velocidadPatrullaN = 0, velocidadPersecucionN = 0, velocidadAlertaN = 0, tiempoDormirN = 0;
    float velocidadPatrullaD = 0, velocidadPersecucionD = 0, velocidadAlertaD = 0, tiempoDormirD = 0;
    float velocidadPatrullaE = 0, velocidadPersecucionE = 0, velocidadAlertaE = 0, tiempoDormirE = 0;

    // Where every line cast of the enemy starts.
    platform::Ref<platform::Transform> ojos;
    // Loops the sound of his body being dragged.
    platform::Ref<platform::AudioSource> fuenteExtra;
    platform::Ref<platform::AudioSource> fuentePasos;
    // Where he is held after a catch.
    platform::Ref<platform::Transform> punto_sotano;

    platform::Ref<platform::NavigationAgent> nav_mesh_agent;
    // The last destination actually given to the agent.
    platform::vec3 destino_actual{0};
    platform::Ref<platform::Component> estado_actual;
    // "Estado": 0 walking, 1 the door and alert pose, 2 the attack.
    platform::Ref<platform::Animator> animator;
    float velocidad_animacion_previa = 1;
    platform::Ref<platform::Component> EstadoPatrulla;
    platform::Ref<platform::Component> EstadoAlerta;
    platform::Ref<platform::Component> EstadoPersecucion;
    // Idle: true from the first run until a destination is actually set.
    bool en_espera = false;
    bool atacando = false;
    platform::Ref<Jugador> jugador;
    bool desmayado = false;
    platform::Ref<VistaPsicopata> vista_psicopata;
    bool persiguiendo = false;
    // Held in the basement after a catch.
    bool inmovil = false;
    // Turns him toward the player while he attacks.
    platform::Ref<Mirar_A> mirar_jugador;
    platform::Ref<platform::MovementJoystick> joystick_fp;
    platform::Ref<platform::FirstPersonController> controlador_fp;
    platform::Ref<Pasos> pasos;
    float factor_pasos = 0.8f;
    double ultimo_paso = 0;
    // Switched on only while he stands on alert.
    platform::Ref<platform::BoxCollider> colisionador_solido;
    bool jugador_dentro = false;
    platform::Ref<Voz> voz;
    // The agitation sound layer.
    platform::Ref<Agitacion> agitacion;
    // Enabled only while he lies knocked out.
    platform::Ref<DragRigidbody> drag_rigidbody;
    // Every bone of the scene.
    std::vector<platform::Ref<Hueso>> huesos;
    // The body, its face and the weapon, and their looks: opaque, and
    // see-through for the fade before he wakes up.
    platform::Ref<platform::SkinnedMeshRenderer> mesh_psicopata;
    platform::Ref<platform::MeshRenderer> psicopata_eyes;
    platform::Ref<platform::MeshRenderer> psicopata_mouthT;
    platform::Ref<platform::MeshRenderer> psicopata_mouthB;
    platform::Ref<platform::MeshRenderer> chainsaw;
    platform::Asset<platform::Material> psicopata_albido;
    platform::Asset<platform::Material> chainsaw_albido;
    platform::Asset<platform::Material> psicopata_transparente;
    platform::Asset<platform::Material> chainsaw_transparente;
    // The running knock-out and fade; one knock-out at a time.
    platform::RoutineHandle rutina_desmayo;
    platform::RoutineHandle rutina_desvanecer;

    // Copies the set of the chosen difficulty into the four values of this game.
    void asignar_velocidades();
    // Makes `estado` the only enabled state component; enabling it again
    // restarts it.
    void activar_estado(platform::Component* estado);
    void inicializar_estado(Modo modo);
    void actualizar_destino(const platform::vec3& destino, PersiguiendoA tipo);
    bool en_destino() const;
    void detener();
    void reaunudar();
    // Wakes the idle enemy into his patrol.
    void despertar();
    // A noise at `fuente`: he goes there in the chase state unless he is
    // already heading there (within his stopping distance) and not forced.
    void nuevo_ruido(const platform::Transform& fuente, bool forzar);
    // The catch. Refused while knocked out, out of sight, once the final door
    // is open and in ghost mode.
    void atacar();
    // Puts him at `punto` at once, without a path.
    void resetear_posicion(const platform::vec3& punto);
    void resetear_despues_del_ataque();
    void ColliderModoFantasmaActivado(bool activado);
    // The tag of the floor under him; empty when there is none within reach.
    std::string SuperficieTag();
    // The first hit of a line from the eyes to `fin`; empty when nothing is hit.
    platform::RaycastHit raycast_hit(const platform::vec3& fin, std::uint32_t capas);
    float intervalo_pasos() const;
    // Called by name when a door pause ends.
    void continuar_tras_puerta();
    // Switches the agitation sound layer on or off.
    void activar_agitacion(bool activada);
    // true knocks him out as a ragdoll for tiempoDormir seconds; false
    // stands him up. A knock-out while he is down starts his time again.
    void ragdoll(bool activo);
    // The knock-out: the fade in its last 3 s, then he stands up at the
    // waypoint farthest from the player.
    platform::Routine resetear_desmayo();
    // Body and weapon from opaque to nearly invisible over 3 s.
    platform::Routine desvanecer();
    // The waypoint farthest from the player in a straight line; the first
    // of equally far ones.
    platform::vec3 punto_mas_lejano() const;

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    void abrir_puerta(platform::Collider& puerta);
    void pausa_puerta();
    bool agente_activo() const;
    static bool activo(const platform::Ref<platform::Component>& estado);
    void reproducir_pasos();
    void sonido_de_arrastre();
    void mirar_al_jugador(bool mirar);
    bool puerta_final_abierta() const;
    bool cuerpo_arrastrado() const;
    void buscar_cuerpo();
    void poner_materiales(bool transparentes);
    // The component on his own object whose registered class has this name.
    platform::Component* componente_llamado(std::string_view clase) const;
};

}  // namespace encerrado
