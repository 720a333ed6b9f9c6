/*
 * Holds the language code of the run, saves it and pushes it to the interface texts. A choice made
 * by number enters through EstablecerIdioma(), which renews the list of texts before elegir()
 * sets, stores and shows the code. A scene load renews the list and changes no language. The
 * static readers go through the shared managerIdioma reference and have a fallback for when it is
 * empty.
 */
#include "interface/localisation/ManagerIdioma.h"

#include "flow/ArchivoDatos.h"
#include "interface/localisation/UI_Traducir.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace encerrado {

namespace {
constexpr const char* claveIdioma = "i";
}

void ManagerIdioma::declare(platform::ClassBuilder<ManagerIdioma>& c) {
    c.field("idioma", &ManagerIdioma::idioma)
        .field("elementos", &ManagerIdioma::elementos)
        .method("EstablecerIdioma", &ManagerIdioma::EstablecerIdioma)
        .method("Español", &ManagerIdioma::Español)
        .method("Ingles", &ManagerIdioma::Ingles);
}

// The first manager's language and table stay in force.
void ManagerIdioma::onCreate() { publishPersistent(managerIdioma); }

void ManagerIdioma::onEnable() {
    // Every enable makes a new flag for its subscription, because the callback captures `this` and
    // must not outlive the enabled state.
    suscripcion_ = std::make_shared<bool>(true);
    engine().scenes().onSceneLoaded(suscripcion_, [this](platform::Scene& escena) { al_cargar_escena(escena); });
}

void ManagerIdioma::onDisable() {
    // Set to false before the pointer is dropped, so that whoever still shares the flag sees that
    // the subscription has ended.
    if (suscripcion_) *suscripcion_ = false;
    suscripcion_.reset();
}

// Every start stores the language again; the very first one stores English.
void ManagerIdioma::onFirstRun() {
    // `idioma` holds the raw saved text only until the next line. Whatever is not exactly "es"
    // ends as English: a saved "fr" gives 0 and is stored again as "en".
    idioma = ArchivoDatos::CargarString(claveIdioma).value_or(std::string());
    EstablecerIdioma(idioma == "es" ? 1 : 0);
}

std::shared_ptr<const ElementoTraducido> ManagerIdioma::ObtenerTraduccion(std::string_view key) const {
    // Empty rows are skipped. The result shares ownership, so a row stays valid for its holder
    // even after the table is gone.
    for (const auto& elemento : elementos)
        if (elemento && elemento->key == key) return elemento;
    return nullptr;
}

int ManagerIdioma::ObtenerIdioma() const { return idioma == "en" ? 0 : 1; }

void ManagerIdioma::EstablecerIdioma(int lengua) {
    // Must come first: elegir() rewrites only the listed texts, and one shown since the last
    // collection would keep the old language. Calling Español() or Ingles() directly works on the
    // list as it stands.
    recolectar_textos();
    if (lengua == 1) Español();
    else if (lengua == 0) Ingles();
}

void ManagerIdioma::Español() { elegir("es"); }
void ManagerIdioma::Ingles() { elegir("en"); }

void ManagerIdioma::elegir(const char* codigo) {
    // Set before the texts are rewritten, since each of them reads this code back from the
    // manager.
    idioma = codigo;
    ArchivoDatos::GuardarString(claveIdioma, codigo);
    actualizar_textos();
}

void ManagerIdioma::actualizar_textos() {
    for (const auto& ref : textos_traducibles) {
        UI_Traducir* texto = ref.get();
        // The list is not updated when a text goes away, so an entry may refer to a text, or to an
        // object, destroyed since the collection.
        if (!texto || texto->isDestroyed() || texto->object().isDestroyed()) continue;
        texto->InicializarTexto();
    }
}

// Each text applies the language itself when it is enabled; only the
// collection needs refreshing.
void ManagerIdioma::al_cargar_escena(platform::Scene&) { recolectar_textos(); }

// Texts on hidden objects are left out: they catch up when shown.
void ManagerIdioma::recolectar_textos() {
    textos_traducibles.clear();
    for (UI_Traducir* texto : engine().findObjectsOfType<UI_Traducir>()) textos_traducibles.emplace_back(texto);
}

int ManagerIdioma::idiomaActual() { return managerIdioma ? managerIdioma->ObtenerIdioma() : 0; }

std::shared_ptr<const ElementoTraducido> ManagerIdioma::traduccionActual(std::string_view key) {
    return managerIdioma ? managerIdioma->ObtenerTraduccion(key) : nullptr;
}

}  // namespace encerrado
