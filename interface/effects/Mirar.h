#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// A target and a smoothness for designers to read; it does nothing itself.
class Mirar : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Mirar>& c);

    platform::Ref<platform::Transform> objetivo;
    float suavidad = 0;
};

}  // namespace encerrado
