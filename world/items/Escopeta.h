#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Arma.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

class Camara;
class Cuadro;
class Jugador;

// The shotgun behind the painting: taken once the painting is broken, loaded
// with a cartridge, and fired as an instant shot along the view that passes
// through the house's walls.
class Escopeta : public Arma {
public:
    static void declare(platform::ClassBuilder<Escopeta>& c);

    static constexpr float alcance_disparo = 100;
    // How far beyond the bone the shot pushes it.
    static constexpr float alcance_empuje = 1.5f;
    static constexpr float volumen_disparo = 0.4f;

    platform::Ref<Cuadro> cuadro;
    platform::Ref<Camara> camara_jugador;
    platform::Ref<Jugador> jugador;
    // The camera's audio source.
    platform::Ref<platform::AudioSource> fuente_sonido;

    // Takes it into both hands' slots, once the painting is broken.
    void accion_general() override;
    void accion_secundaria(bool lanzar) override;
    void asignar_cartucho() { cargada = true; }
    void disparar() override;

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
