#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// In the game scene: shows the extra object of the bonus code accepted in the
// menu, once, when it first runs.
class CodigoEnEscena : public platform::Component {
public:
    static void declare(platform::ClassBuilder<CodigoEnEscena>& c);

    // Revealed by "QUBAL" and by "MEXTO", letter case included.
    platform::Ref<platform::SceneObject> quorvane;
    platform::Ref<platform::SceneObject> Tervasol;

    void comprobar_codigo();
    void ocultar_objetos_del_codigo();

protected:
    void onFirstRun() override;
};

}  // namespace encerrado
