#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace encerrado {

// A painting on the wall, broken once with the action button whatever the
// player carries; broken, it lets the view ray through to what it hid.
class Cuadro : public Elemento {
public:
    static void declare(platform::ClassBuilder<Cuadro>& c);

    static constexpr float volumen_romper = 0.7f;

    // Children 0 and 1.
    platform::Ref<platform::SceneObject> cuadro_intacto;
    platform::Ref<platform::SceneObject> cuadro_roto;
    // Read by the shotgun behind it.
    bool ya_esta_roto = false;

    void accion_general() override;
    void romper_cuadro();

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
