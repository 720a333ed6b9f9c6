/*
 * Lets an event turn a trigger collider solid by calling desactivar_is_trigger. The change goes
 * one way, as nothing here makes it a trigger again, and without a collider the call does nothing.
 */
#include "interface/effects/EventosCollider.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace encerrado {

void EventosCollider::declare(platform::ClassBuilder<EventosCollider>& c) {
    c.field("collider", &EventosCollider::collider)
        .method("desactivar_is_trigger", &EventosCollider::desactivar_is_trigger);
}

void EventosCollider::onCreate() {
    if (!collider) platform::Log::warning(describe() + ": no collider; making it solid does nothing");
}

void EventosCollider::desactivar_is_trigger() {
    if (collider) collider->setTrigger(false);
}

}  // namespace encerrado
