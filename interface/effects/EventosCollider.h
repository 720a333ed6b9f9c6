#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Collider;
}

namespace encerrado {

// Makes a trigger collider solid when a clip's event asks for it.
class EventosCollider : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EventosCollider>& c);

    platform::Ref<platform::Collider> collider;

    void desactivar_is_trigger();

protected:
    void onCreate() override;
};

}  // namespace encerrado
