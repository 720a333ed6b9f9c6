#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace platform {
class BoxCollider;
class RigidBody;
}  // namespace platform

namespace encerrado {

class Baul;

// The wooden box in the chest: carried like any item once the chest is open,
// then clamped in the vise and burst into its pieces there.
class CajaDeMadera : public Objeto {
public:
    static void declare(platform::ClassBuilder<CajaDeMadera>& c);

    static constexpr float volumen_romperse = 0.15f;

    // The pieces: kinematic, with trigger colliders, until the box bursts.
    std::vector<platform::Ref<platform::RigidBody>> trozos;
    std::vector<platform::Ref<platform::BoxCollider>> box_colliders;
    // On the box's own object.
    platform::Ref<platform::BoxCollider> colisionador_caja;
    platform::Ref<platform::RigidBody> cuerpo_fisico;
    platform::Ref<Baul> baul;
    // Clamped in the vise; it is never carried again.
    bool colocada = false;

    // Takes it once the chest is open and shows it in the hands.
    void accion_general() override;

    void colocar();
    void inmovilizar();
    // Lets the pieces fall and plays the breaking.
    void explotar();
    // The trigger flag of every piece's collider.
    void trigger(bool valor);

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
