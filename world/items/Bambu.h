#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Arma.h"

namespace encerrado {

class Dardo;
class Espejo;

// The blowpipe. One lies behind the mirror and is taken once the mirror is
// broken; the other sits on the in-hand model, is the weapon in the hands,
// holds the loaded dart and fires it. Its load survives putting the blowpipe
// down and taking it again.
class Bambu : public Arma {
public:
    static void declare(platform::ClassBuilder<Bambu>& c);

    static constexpr float volumen_disparo = 0.6f;
    // Where the dart leaves, in the blowpipe's own frame.
    static inline const platform::vec3 salida_dardo{0, 0, -0.15f};

    platform::Ref<Dardo> dardo_cargado;
    // The impulse given to the dart, newton seconds.
    float fuerza = 20;
    platform::Ref<Espejo> espejo;
    // Game time of the latest shot, 0 before any.
    float tiempoActualEnElUltimoDisparo = 0;

    // Takes the lying blowpipe; the one on the in-hand model becomes the weapon.
    void accion_general() override;
    void accion_secundaria(bool lanzar) override;
    void asignar_dardo(Dardo* dardo);
    void disparar() override;

    // The blowpipe component on the in-hand model, or none.
    static Bambu* en_mano();

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
