#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// Hides objects, by index, when a clip's events ask for it.
class EventosObjetos : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EventosObjetos>& c);

    std::vector<platform::Ref<platform::SceneObject>> objetos;

    // Deactivates the object at `indice`; out of range or gone does nothing.
    void desactivar_objeto(int indice);
};

}  // namespace encerrado
