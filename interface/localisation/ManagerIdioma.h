#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/localisation/ElementoTraducido.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Scene;
}

namespace encerrado {

class UI_Traducir;

// The language of the whole run: kept in the save store under "i", pushed to
// every translatable text when it changes, and the owner of the designers'
// table of element names. One instance lives for the whole run: a later copy
// destroys its own object.
//
// A language is "en" or "es" in `idioma`, and 0 (English) or 1 (Spanish) as
// a number.
class ManagerIdioma : public platform::Component {
public:
    static void declare(platform::ClassBuilder<ManagerIdioma>& c);

    static inline platform::Ref<ManagerIdioma> managerIdioma;

    std::string idioma;
    // The texts found on active objects at the last collection; not owned.
    std::vector<platform::Ref<UI_Traducir>> textos_traducibles;
    std::vector<std::shared_ptr<ElementoTraducido>> elementos;

    // The first row whose key is exactly `key`; none when no row has it.
    std::shared_ptr<const ElementoTraducido> ObtenerTraduccion(std::string_view key) const;
    // 0 only for exactly "en"; 1 otherwise, also while `idioma` is still empty.
    int ObtenerIdioma() const;
    // Collects the texts again, then 1 means Spanish and 0 English; any
    // other number changes nothing else.
    void EstablecerIdioma(int idioma);
    void Español();
    void Ingles();
    // Rewrites every collected text that still exists, in collection order.
    void actualizar_textos();
    void al_cargar_escena(platform::Scene& escena);

    // What readers use, so that a scene without the manager still works:
    // the kept manager's language, or English; its row, or none.
    static int idiomaActual();
    static std::shared_ptr<const ElementoTraducido> traduccionActual(std::string_view key);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstRun() override;

private:
    void recolectar_textos();
    void elegir(const char* codigo);

    // Alive while subscribed to scene loads.
    std::shared_ptr<bool> suscripcion_;
};

}  // namespace encerrado
