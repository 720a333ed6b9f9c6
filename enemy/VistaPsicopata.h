#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class CapsuleCollider;
class Collider;
class MeshCollider;
}  // namespace platform

namespace encerrado {

class Jugador;
class Psicopata;

// The enemy's sight: the enabled trigger volume on this object is his field
// of view (a cone until he has seen the player, a capsule after), and a line
// from his eyes to the player decides whether anything blocks it. Seeing
// starts and feeds the chase; a seen player close enough is attacked.
class VistaPsicopata : public platform::Component {
public:
    static void declare(platform::ClassBuilder<VistaPsicopata>& c);

    platform::Ref<Psicopata> psicopata;
    platform::Ref<Jugador> jugador;
    platform::Ref<platform::MeshCollider> mesh_collider;
    platform::Ref<platform::CapsuleCollider> capsule_collider;
    // Local x scale while he heads for a patrol point, and for a noise or the player.
    float escala_vision_patrulla = 1.35f;
    float escala_vision_enfocada = 0.6f;
    // The player has been seen and is tracked inside the volume.
    bool en_zona = false;
    bool hacer_ojos_ciegos = false;
    // The line of the latest frame reached the player.
    bool loVe = false;

    bool jugador_a_la_vista();
    void ajustar_escala_de_vision(bool patrulla);
    void persecucion();
    void evaluar_vision();
    void comprobar_ataque();

protected:
    void onCreate() override;
    void onFrame() override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    platform::vec3 punto_de_persecucion() const;
    void volver_al_cono();
};

}  // namespace encerrado
