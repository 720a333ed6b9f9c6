#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

class EstadoMenu;

// One of the menu's two language buttons: a press chooses its language,
// moves the check mark to it from the other button and clicks.
class BotonIdioma : public platform::Component, public platform::ui::PointerDownHandler {
public:
    enum class Idioma { Ingles = 0, Español = 1 };

    static void declare(platform::ClassBuilder<BotonIdioma>& c);

    // The menu, found in the scene when the button is created.
    platform::Ref<EstadoMenu> estado_menu;
    Idioma idioma = Idioma::Ingles;
    // Shown while this button's language is the chosen one, and while it is not.
    platform::Ref<platform::SceneObject> checkOn;
    platform::Ref<platform::SceneObject> checkOff;
    platform::Ref<BotonIdioma> botonContrario;

    void ActivarBoton();
    void DesactivarBoton();

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace encerrado
