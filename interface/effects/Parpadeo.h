#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class Jugador;

// The player's eyelids over the HUD. As the game scene starts they keep the
// movement controls hidden until the eyes have opened, then give the player
// his movement; after a catch they play the animated blink. Either way two
// scene lights are switched at the end.
class Parpadeo : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Parpadeo>& c);

    static constexpr double tiempo_ojos_cerrados = 5.6667;
    static constexpr double tiempo_hasta_moverse = 1;
    static constexpr double tiempo_parpadeo = 5.33333;
    // The overlay's animated blink.
    static constexpr const char* estado_parpadeo = "Parpado2";

    platform::Ref<Jugador> jugador;
    platform::Ref<platform::SceneObject> lightGround;  // off once the eyes are open
    platform::Ref<platform::SceneObject> lightPlayer;  // on once the eyes are open

    // 2 the animated blink, 1 the opening; anything else nothing. Each call
    // begins a routine alongside any that runs.
    void ActivarParpadeo(int modo);

    platform::Routine parpadeo_inicial();
    platform::Routine parpadeo_animado();

protected:
    void onCreate() override;
    void onFirstRun() override;

private:
    void cambiar_luces();
};

}  // namespace encerrado
