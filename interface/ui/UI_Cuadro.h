#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class EstadoMenu;

// The picture of the chosen difficulty: one of `cuadrosDificultad`, indexed
// like the difficulty dropdown, shown alone.
class UI_Cuadro : public platform::Component {
public:
    static void declare(platform::ClassBuilder<UI_Cuadro>& c);

    platform::Ref<EstadoMenu> estado_menu;
    std::vector<platform::Ref<platform::SceneObject>> cuadrosDificultad;

    void ocultar_cuadros();

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
