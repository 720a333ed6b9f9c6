#pragma once

#include <memory>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Material;
}  // namespace platform

namespace encerrado {

// Effects that a clip's events ask for by name: a colour of a material and
// the end of the animation.
class EventosAnimacion : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EventosAnimacion>& c);

    platform::Ref<platform::Animator> animator;
    // The shared material: every renderer that uses it shows the change.
    platform::Asset<platform::Material> material;
    std::vector<platform::Color> colores;

    // The material takes the colour at `indice`; out of range does nothing.
    void cambiar_color_material(int indice);
    // The animator stops where it is, holding the pose of this frame.
    void desactivar_animator();

protected:
    void onCreate() override;
};

}  // namespace encerrado
