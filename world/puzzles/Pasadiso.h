#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace encerrado {

// The crawl hole: the player glides through it to its other end.
class Pasadiso : public Elemento {
public:
    static void declare(platform::ClassBuilder<Pasadiso>& c);

    // Plays "Pasar" on its animator.
    platform::Ref<platform::SceneObject> camara;
    platform::Ref<platform::Transform> punto_1;
    platform::Ref<platform::Transform> punto_2;
    // Cleared by the power cutter.
    bool con_electricidad = true;
};

}  // namespace encerrado
