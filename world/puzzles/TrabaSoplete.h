#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Routine.h"
#include "world/player/Elemento.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

class Jugador;

// The pipe across the final door, cut through with the blowtorch: one press,
// then the player stays near while it burns; two seconds within two metres
// and the pipe falls apart in two pieces and counts one lock. Walking away
// first abandons the cut. The torch sounds on the camera's source and fades
// out when the cut ends either way.
class TrabaSoplete : public Elemento {
public:
    static void declare(platform::ClassBuilder<TrabaSoplete>& c);

    // The player must stay closer than this while it burns.
    static constexpr float distancia_corte = 2.0f;
    // Seconds of burning that cut the pipe through.
    static constexpr float tiempo_corte = 2.0f;
    // Below this the fading sound counts as silent.
    static constexpr float volumen_silencio = 0.01f;

    platform::Ref<Jugador> jugador;
    platform::Ref<platform::SceneObject> caño_sano;
    platform::Ref<platform::SceneObject> caño_cortado_1;
    platform::Ref<platform::SceneObject> caño_cortado_2;
    bool cortando = false;
    bool accionado = false;
    platform::Ref<platform::AudioSource> fuente_sonido;
    // The fade started last; kept after it ends or is stopped.
    platform::RoutineHandle rutina_silenciar;

    void accion_general() override;

    platform::Routine cortar_con_soplete();
    platform::Routine silenciar_soplete();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;

private:
    void detener_silencio();
    void empezar_silencio();
};

}  // namespace encerrado
