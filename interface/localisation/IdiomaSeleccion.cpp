#include "interface/localisation/IdiomaSeleccion.h"

#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Log.h"

namespace encerrado {

void IdiomaSeleccion::declare(platform::ClassBuilder<IdiomaSeleccion>& c) {
    c.method("CambiarIdioma", &IdiomaSeleccion::CambiarIdioma);
}

// Showing the language may fire the list's change, which applies and stores
// the same language again.
void IdiomaSeleccion::onFirstRun() {
    desplegable = getComponent<platform::ui::Dropdown>();
    if (!desplegable) {
        platform::Log::info(describe() + ": no Dropdown on this object; the language list does nothing");
        return;
    }
    desplegable->setValue(ManagerIdioma::idiomaActual());
}

void IdiomaSeleccion::CambiarIdioma() {
    ManagerIdioma* manager = ManagerIdioma::managerIdioma.get();
    platform::ui::Dropdown* lista = desplegable.get();
    if (manager && lista) manager->EstablecerIdioma(lista->value());
}

}  // namespace encerrado
