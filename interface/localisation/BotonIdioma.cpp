/*
 * A press hands the button's language to the language manager and then flips two pairs of check
 * objects, its own and those of the linked button. Enabling the button repeats only the flip, so a
 * reopened menu shows the language in force without storing it again. The menu is looked up once
 * at creation. A missing manager, partner or menu skips its own step of a press and leaves the
 * others to run.
 */
#include "interface/localisation/BotonIdioma.h"

#include "flow/EstadoMenu.h"
#include "interface/localisation/ManagerIdioma.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

namespace {
void mostrar(const platform::Ref<platform::SceneObject>& objeto, bool visible) {
    if (platform::SceneObject* o = objeto.get()) o->setActive(visible);
}
}  // namespace

void BotonIdioma::declare(platform::ClassBuilder<BotonIdioma>& c) {
    platform::EnumNames::declare<Idioma>({{"Ingles", Idioma::Ingles}, {"Español", Idioma::Español}});
    c.field("idioma", &BotonIdioma::idioma)
        .field("checkOn", &BotonIdioma::checkOn)
        .field("checkOff", &BotonIdioma::checkOff)
        .field("botonContrario", &BotonIdioma::botonContrario)
        .method("ActivarBoton", &BotonIdioma::ActivarBoton)
        .method("DesactivarBoton", &BotonIdioma::DesactivarBoton);
}

void BotonIdioma::onCreate() {
    estado_menu = engine().findObjectOfType<EstadoMenu>();
    if (!estado_menu) platform::Log::warning(describe() + ": no EstadoMenu in the scene; the button is silent");
}

// Only the button of the chosen language marks the pair; the other one does
// nothing here.
void BotonIdioma::onEnable() {
    // The enum's values double as the manager's language numbers, so the cast is enough to compare
    // them: with Spanish chosen idiomaActual() gives 1, which matches the Español button, and the
    // Ingles button (0) returns here.
    if (ManagerIdioma::idiomaActual() != static_cast<int>(idioma)) return;
    ActivarBoton();
    if (BotonIdioma* otro = botonContrario.get()) otro->DesactivarBoton();
}

void BotonIdioma::onPointerDown(const platform::PointerEvent&) {
    ManagerIdioma* manager = ManagerIdioma::managerIdioma.get();
    if (manager) manager->EstablecerIdioma(static_cast<int>(idioma));
    ActivarBoton();
    if (BotonIdioma* otro = botonContrario.get()) otro->DesactivarBoton();
    if (EstadoMenu* menu = estado_menu.get()) menu->selector_de_dificultad_desplegado();
}

void BotonIdioma::ActivarBoton() {
    mostrar(checkOn, true);
    mostrar(checkOff, false);
}

void BotonIdioma::DesactivarBoton() {
    mostrar(checkOff, true);
    mostrar(checkOn, false);
}

}  // namespace encerrado
