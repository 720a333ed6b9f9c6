#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class BoxCollider;
class RigidBody;
}  // namespace platform

namespace encerrado {

// A wall mirror broken once with the hammer: its shards fall spinning and
// what it hid (the safe, the blowpipe) can be reached.
class Espejo : public Elemento {
public:
    static void declare(platform::ClassBuilder<Espejo>& c);

    static constexpr float volumen_romper = 0.2f;
    // The shards' spin about the world's z axis, radians a second.
    static constexpr float giro_z = -3;

    // The shards, kinematic until the mirror breaks.
    std::vector<platform::Ref<platform::RigidBody>> vidrios;
    // On the mirror's own object.
    platform::Ref<platform::BoxCollider> box_collider;
    bool ya_esta_roto = false;

    void accion_general() override;

protected:
    void onCreate() override;
    void onFirstRun() override {}
    void onFrame() override;
};

}  // namespace encerrado
