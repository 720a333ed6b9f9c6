#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Math.h"
#include "world/player/Elemento.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

class Psicopata;

// A bone of the enemy's ragdoll: animated while he stands, physical while he
// lies knocked out. A bone of kind Agarrable can then be taken and dragged;
// a dart that touches any bone knocks him out.
class Hueso : public Elemento {
public:
    enum class Tipo { Agarrable = 0, No_Agarrable = 1 };

    static void declare(platform::ClassBuilder<Hueso>& c);

    Tipo tipo = Tipo::Agarrable;
    platform::Ref<Psicopata> psicopata;
    platform::Ref<platform::RigidBody> cuerpo_rigido;
    // Local Euler angles at the start of the scene.
    platform::vec3 rotacion_inicial{0};

    void agarrar_hueso();
    void soltar_hueso();
    // Lets the bone go if it is the one in hand; the flag makes no difference.
    void accion_secundaria(bool lanzar) override;
    // Puts down what is carried, then takes this bone.
    void accion_general() override;
    // A dart's hit: knocks the enemy out and sends the bone along `direccion`.
    void aplicar_fuerza(const platform::vec3& direccion);
    // true: physical and falling; false: animated again, at its start rotation.
    void ragdoll(bool activo);

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
};

}  // namespace encerrado
