#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// A bottle of one of three kinds, each with its own in-hand model and state.
// The scene gives bottles the glass landing sound.
class Botella : public Objeto {
public:
    enum class Tipo { Tipo_1 = 0, Tipo_2 = 1, Tipo_3 = 2 };

    static void declare(platform::ClassBuilder<Botella>& c);

    Tipo tipo = Tipo::Tipo_1;

    // Takes it and shows the model of its kind in the hands.
    void accion_general() override;
};

}  // namespace encerrado
