#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

class Pasadiso;

// The switch of the crawl hole's power: cut with the pliers, once, it
// leaves the hole without power and offers nothing more.
class CortadorDeElectricidad : public Elemento {
public:
    static void declare(platform::ClassBuilder<CortadorDeElectricidad>& c);

    static constexpr const char* estado_cortar = "Cortar";

    // The crawl hole whose power it cuts.
    platform::Ref<Pasadiso> pasadiso;
    // "Cortar"; on the element's object or its nearest parent.
    platform::Ref<platform::Animator> animador;
    bool accionado = false;

    void accion_general() override;
    void cortar_electricidad();

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
