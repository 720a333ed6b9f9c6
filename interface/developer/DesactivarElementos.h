#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform {
class MeshRenderer;
}

namespace encerrado {

// A developer tool: pressing its on-screen element switches off (and on
// again) or strips the mesh renderers that were in the scene when it first ran.
class DesactivarElementos : public platform::Component, public platform::ui::PointerDownHandler {
public:
    enum class Tipo { Tipo1 = 0, Tipo2 = 1 };

    static void declare(platform::ClassBuilder<DesactivarElementos>& c);

    Tipo tipo = Tipo::Tipo1;
    std::vector<platform::Ref<platform::MeshRenderer>> renderizadores;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onFirstRun() override;
};

}  // namespace encerrado
