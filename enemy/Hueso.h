#pragma once

#include "world/player/Elemento.h"

namespace encerrado {

// A grabbable bone of the enemy's ragdoll. Grabbing, dragging and the push
// of a bone come with the enemy.
class Hueso : public Elemento {
public:
    static void declare(platform::ClassBuilder<Hueso>& c) { c.inherit<Elemento>(); }
};

}  // namespace encerrado
