#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Math.h"
#include "world/player/Elemento.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

class TrabaMadera;

// One nail of the board on the final door, pulled with the pincers.
class TrabaClavo : public Elemento {
public:
    static void declare(platform::ClassBuilder<TrabaClavo>& c);

    // A pulled nail comes out along the world's -z, whichever way it points.
    static inline const platform::vec3 velocidad_al_salir{0, 0, -0.5f};
    static constexpr float volumen_quitar = 0.3f;

    // The scene's one board, shared by its nails.
    platform::Ref<TrabaMadera> traba_madera;
    bool quitado = false;

    // Pulls the nail, once.
    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    platform::Ref<platform::RigidBody> cuerpo_rigido;
};

}  // namespace encerrado
