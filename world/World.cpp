#include "world/World.h"

#include "platform/core/Engine.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void installWorld(platform::Engine&) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<Sonidos>("Sonidos");
}

}  // namespace encerrado
