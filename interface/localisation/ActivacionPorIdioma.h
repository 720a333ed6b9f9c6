#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// Shows the first child of its object only while the chosen language is
// `idioma`; the child is switched only when its state differs.
class ActivacionPorIdioma : public platform::Component {
public:
    enum class Idioma { Ingles = 0, Español = 1 };

    static void declare(platform::ClassBuilder<ActivacionPorIdioma>& c);

    Idioma idioma = Idioma::Ingles;
    // The first child, taken when it first runs.
    platform::Ref<platform::SceneObject> objetoHijo;

protected:
    void onFirstRun() override;
    void onFrame() override;
};

}  // namespace encerrado
