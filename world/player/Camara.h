#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace encerrado {

// Marks the first-person camera's object; others find it when created and use
// its position, directions and audio source.
class Camara : public platform::Component {
public:
    // The scene's single camera marker, or none.
    static Camara* buscar(platform::Engine& engine) { return engine.findObjectOfType<Camara>(); }
};

}  // namespace encerrado
