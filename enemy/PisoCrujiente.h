#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class Jugador;
class Psicopata;

// A floor board that creaks under the player, on the difficulties whose
// floors creak, and calls the enemy to it.
class PisoCrujiente : public platform::Component {
public:
    static void declare(platform::ClassBuilder<PisoCrujiente>& c);

    static constexpr float volumen = 0.4f;

    platform::Ref<Psicopata> psicopata;
    platform::Ref<Jugador> jugador;

    void crujir();

protected:
    void onCreate() override;
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace encerrado
