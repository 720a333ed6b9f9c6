/*
 * Publishes two methods by name, one recolouring a material from an authored list and one
 * switching off an animator. Either does nothing when its reference is empty, and creation logs a
 * warning about that.
 */
#include "interface/effects/EventosAnimacion.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

namespace encerrado {

void EventosAnimacion::declare(platform::ClassBuilder<EventosAnimacion>& c) {
    c.field("animator", &EventosAnimacion::animator)
        .field("material", &EventosAnimacion::material)
        .field("colores", &EventosAnimacion::colores)
        .method("cambiar_color_material", &EventosAnimacion::cambiar_color_material)
        .method("desactivar_animator", &EventosAnimacion::desactivar_animator);
}

void EventosAnimacion::onCreate() {
    if (!animator) platform::Log::warning(describe() + ": no animator; switching it off does nothing");
    // A missing material matters only if colours are listed, so an object without them gets no
    // warning.
    if (!material && !colores.empty())
        platform::Log::warning(describe() + ": no material; its colour changes do nothing");
}

void EventosAnimacion::cambiar_color_material(int indice) {
    // With three colours, indices 0 to 2 are valid. The sign is tested before the cast to an
    // unsigned type.
    if (indice < 0 || static_cast<size_t>(indice) >= colores.size() || !material) return;
    material->setColor(colores[static_cast<size_t>(indice)]);
}

void EventosAnimacion::desactivar_animator() {
    if (animator) animator->setEnabled(false);
}

}  // namespace encerrado
