#pragma once

#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class Elemento;

// The player's line of sight: one ray a frame from this object's position
// along its forward direction, which the look component turns. It stores the
// element the player looks at; static scenery in between blocks it.
class Vista : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Vista>& c);

    static inline platform::Ref<Vista> vista;

    platform::Ref<Elemento> elemento_en_vista;
    float distancia_minima = 0;

    // The action number (0 to 3) of the element in view; -1 when a bone is
    // held, when nothing is in view, or when its action is SinAccion.
    std::int32_t obtener_elemento() const;
    // Some element is in view, whatever its action.
    bool algun_objeto_en_vista() const;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    std::uint32_t capas_ = 0;
    int capa_estatico_ = -1;
};

}  // namespace encerrado
