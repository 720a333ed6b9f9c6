#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace platform {
class BoxCollider;
class RigidBody;
}  // namespace platform

namespace encerrado {

class Bambu;

// A blowpipe dart: taken while an unloaded blowpipe is held, it loads it;
// fired, it flies as a body of its own, sticks in a bone it touches (which
// knocks the enemy out) and otherwise loses most of its speed at each touch.
class Dardo : public Objeto {
public:
    static void declare(platform::ClassBuilder<Dardo>& c);

    static constexpr float volumen_cargar = 1.0f;
    static constexpr float volumen_clavar = 0.3f;
    // What is left of its speed after touching anything but a bone.
    static constexpr float perdida_al_rebotar = 0.2f;

    // The in-hand blowpipe it loads into when the hands hold none.
    platform::Ref<Bambu> bambu;
    platform::Ref<platform::RigidBody> cuerpo_dardo;
    platform::Ref<platform::BoxCollider> box_collider;
    // Fired and not loaded again since.
    bool dardo_disparado = false;

    void accion_general() override;
    void cargar_en_bambu();
    // Sent off by the blowpipe: it flies clear of the player until it first touches something.
    void salir_disparado(const platform::vec3& impulso);
    void impactar(const platform::Contact& contact);

    // Still on its way out of the blowpipe, passing through the player.
    bool en_vuelo() const { return en_vuelo_; }

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
    void onContactBegin(const platform::Contact& contact) override;

private:
    void aterrizar();

    bool en_vuelo_ = false;
    int capa_en_tierra_ = 0;  // the element's own layer choice while it flies
};

}  // namespace encerrado
