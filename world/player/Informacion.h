#pragma once

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// A designer's note on an element; the game keeps a reference and reads nothing.
class Informacion : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Informacion>& c) { c.field("informacion", &Informacion::informacion); }
    std::string informacion;
};

}  // namespace encerrado
