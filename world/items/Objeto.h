#pragma once

#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Math.h"
#include "world/player/Elemento.h"

namespace platform {
class Collider;
class RigidBody;
struct Contact;
}  // namespace platform

namespace encerrado {

class Camara;
class Psicopata;

// A carriable item: taken into the player's hands (its object hidden, the
// inventory pointing at it), put down or thrown back into the house as a
// falling body that makes a noise where it lands, and floating in water.
class Objeto : public Elemento {
public:
    enum class SonidoAlCaer { Solido = 0, Vidrio = 1 };

    static void declare(platform::ClassBuilder<Objeto>& c);

    // Put down or thrown and not yet landed on a floor or stairs.
    bool lanzado = false;
    SonidoAlCaer sonidoAlCaer = SonidoAlCaer::Solido;

    // Takes the item, putting down whatever is carried first. Subclasses call
    // this first and then show their in-hand model.
    void accion_general() override;
    // false: put it down; true: throw it. Only for the item in objeto_en_mano.
    void accion_secundaria(bool lanzar) override;
    // The taking step alone.
    void agarrar_objeto();
    // Releases the item at the camera plus `offset` (world space), moving
    // along `direccion` at `velocidad` metres a second. When that spot is
    // inside the player's capsule the item comes out in front of the camera,
    // just clear of the capsule, where a sweep of its size finds room, and
    // without the part of its speed that would carry it back into him.
    void soltar_objeto(const platform::vec3& offset, const platform::vec3& direccion, float velocidad);
    // Called by name half a second after the item got into water: it stays
    // at the water's height, weightless.
    void flotar();

    // Whether the item's collider was inside a water trigger at the latest physics step.
    bool en_agua() const;

protected:
    void onCreate() override;
    void onTriggerStay(platform::Collider& other) override;
    void onContactBegin(const platform::Contact& contact) override;

    platform::Ref<Psicopata> psicopata;
    // Lands without sound or noise.
    bool silencioso = false;

private:
    // Where the item is released (see soltar_objeto); `fuera` is the level
    // way out of the player when it was moved out of him, else zero.
    platform::vec3 punto_de_suelta(const Camara& camara, const platform::vec3& offset, platform::vec3& fuera) const;
    // The radius of a sphere about the item's origin that holds its colliders.
    float radio() const;

    platform::Ref<platform::RigidBody> cuerpo_rigido;
    platform::Ref<Camara> camara_asociada;
    std::uint64_t paso_en_agua = 0;  // the physics step it was last seen inside water
};

}  // namespace encerrado
