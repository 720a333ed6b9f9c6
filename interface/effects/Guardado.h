#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace encerrado {

// Puts its object under a parent at a local pose, once, when it is created.
class Guardado : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Guardado>& c);

    platform::Ref<platform::Transform> padre;  // none: a root object
    platform::vec3 posicion_local{0};
    platform::vec3 rotacion_local{0};  // Euler angles, degrees

protected:
    void onCreate() override;
};

}  // namespace encerrado
