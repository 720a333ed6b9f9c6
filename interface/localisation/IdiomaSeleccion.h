#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/Dropdown.h"

namespace encerrado {

// The language list of the menu: option 0 English, option 1 Spanish.
class IdiomaSeleccion : public platform::Component {
public:
    static void declare(platform::ClassBuilder<IdiomaSeleccion>& c);

    // The dropdown of its own object, taken when it first runs.
    platform::Ref<platform::ui::Dropdown> desplegable;

    // Bound in scene data to the list's value change: chooses the shown option.
    void CambiarIdioma();

protected:
    void onFirstRun() override;
};

}  // namespace encerrado
