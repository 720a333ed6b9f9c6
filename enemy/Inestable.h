#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

class Psicopata;

// A prop that falls when the player brushes past it and calls the enemy
// with the noise of its landing. Each entry of the player arms one report,
// made at the prop's next contact.
class Inestable : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Inestable>& c);

    static constexpr float volumen = 0.75f;

    platform::Ref<Psicopata> psicopata;
    // Kinematic as placed, until the prop falls.
    platform::Ref<platform::RigidBody> cuerpo_rigido;
    bool en_caida = false;
    bool caido = false;

    void hacer_caer();

protected:
    void onCreate() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace encerrado
