#include "enemy/ZonaMortal.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "world/player/Jugador.h"

namespace encerrado {

void ZonaMortal::declare(platform::ClassBuilder<ZonaMortal>&) {}

void ZonaMortal::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    // The player's collider may sit on a child of his object. A dead player
    // (a second collider of his, or a later entry) is not killed again.
    Jugador* j = other.object().getComponentInParent<Jugador>();
    if (!j || j->muerto) return;
    j->electrocutar();
}

}  // namespace encerrado
