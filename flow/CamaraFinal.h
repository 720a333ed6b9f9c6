#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
}

namespace encerrado {

class Jugador;
class Psicopata;

// The ending on the player's camera: once the final door is open the camera
// leaves the player, shows the woman in his arms and plays its own closing
// animation, which blacks the screen out through an event and switches the
// exit on.
class CamaraFinal : public platform::Component {
public:
    static void declare(platform::ClassBuilder<CamaraFinal>& c);

    static constexpr double espera_inicial = 1;
    static constexpr double espera_luces = 4;
    static constexpr const char* estado_cinematica = "Cinematica_1";
    static constexpr const char* nombre_entidad = "Entidad";

    platform::Ref<Jugador> jugador;
    platform::Ref<Psicopata> psicopata;
    platform::Ref<platform::Animator> animador;
    platform::Ref<platform::SceneObject> lightGround;  // off 4 s into the cinematic
    platform::Ref<platform::SceneObject> lightPlayer;  // on 4 s into the cinematic

    // The final door has opened: the cinematic begins.
    void Finalize();
    // Called by the ending animation's event.
    void activar_pantalla_negra();

    platform::Routine cinematica_final();

protected:
    void onCreate() override;
};

}  // namespace encerrado
