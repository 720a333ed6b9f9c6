/*
 * Switches its first child on or off to match the chosen language, which it asks ManagerIdioma for
 * on each frame.
 */
#include "interface/localisation/ActivacionPorIdioma.h"

#include "interface/localisation/ManagerIdioma.h"

namespace encerrado {

void ActivacionPorIdioma::declare(platform::ClassBuilder<ActivacionPorIdioma>& c) {
    platform::EnumNames::declare<Idioma>({{"Ingles", Idioma::Ingles}, {"Español", Idioma::Español}});
    c.field("idioma", &ActivacionPorIdioma::idioma);
}

void ActivacionPorIdioma::onFirstRun() {
    // Children added later are not picked up; with none at this point, onFrame does nothing.
    const auto& hijos = transform().children();
    objetoHijo = hijos.empty() ? nullptr : &hijos.front()->object();
}

void ActivacionPorIdioma::onFrame() {
    platform::SceneObject* hijo = objetoHijo.get();
    if (!hijo) return;
    // The numbers of Idioma must match those ManagerIdioma returns: 0 for Ingles, 1 for Español.
    const bool elegido = ManagerIdioma::idiomaActual() == static_cast<int>(idioma);
    if (elegido != hijo->activeSelf()) hijo->setActive(elegido);
}

}  // namespace encerrado
