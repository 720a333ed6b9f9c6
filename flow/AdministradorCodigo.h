#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Color.h"

namespace platform::ui {
class Image;
class InputField;
class Text;
}  // namespace platform::ui

namespace encerrado {

// The bonus-code panel of the play folder: looks the typed code up in the
// designers' list, ignoring letter case, shows the result on the field and
// the code button, and keeps the accepted code for the play button.
class AdministradorCodigo : public platform::Component {
public:
    static void declare(platform::ClassBuilder<AdministradorCodigo>& c);

    // The live panel; none once its scene is gone.
    static inline platform::Ref<AdministradorCodigo> administradorCodigo;

    platform::Ref<platform::ui::InputField> campoDeEntrada;
    platform::Ref<platform::ui::Image> imagenDelBoton;
    platform::Ref<platform::ui::Text> codigoDelBoton;
    std::vector<std::string> codigos;
    platform::Ref<platform::ui::Image> imagenDelCampo;
    platform::Color colorNormal{1, 1, 1, 1};
    platform::Color colorError{1, 0.9f, 0.9f, 1};
    // "" or an entry of `codigos` as the list writes it.
    std::string codigo;

    void Aceptar();
    void Rechazar();
    // The first entry equal to the field's text, ignoring letter case; -1 for none.
    int comprobar_codigo(const platform::ui::InputField* campo) const;
    void LimpiarCampo();
    void RestablecerColorCampo();
    void AlTerminarEdicion(const std::string& texto);

    // The live panel's accepted code, or "" without a panel.
    static std::string codigoActual();

protected:
    void onCreate() override;
    void onEnable() override;
    void onFirstRun() override;

private:
    void colorear_boton(const platform::Color& color, const std::string& etiqueta);
    void cerrar_cartel();
};

}  // namespace encerrado
