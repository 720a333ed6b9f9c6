#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Image.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform {
class FirstPersonController;
class Transform;
}  // namespace platform

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace encerrado {

// The action button: a press (or the key "e") performs the action of the
// element in view. Each frame it also reads the keys "e", "r", "c" and
// "space", in that order, and then refreshes the action part of the HUD:
// the icon of the element's action, its translated name and the marker of
// a carried thing. Hidden with the HUD's movement group, it does neither.
class Controlador : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<Controlador>& c);

    static inline platform::Ref<Controlador> controlador;

    platform::Ref<platform::ui::Image> imagenPrincipal;
    platform::Ref<platform::ui::Image> imagenInferior;
    platform::Ref<platform::ui::Image> imagenSuperiorIzquierda;
    // By action number, 0 to 3.
    std::vector<platform::Asset<platform::Image>> iconos;
    platform::Ref<platform::FirstPersonController> controlador_fp;
    platform::Ref<platform::Transform> camara_asociada;
    platform::Ref<platform::SceneObject> puntero;
    platform::Ref<platform::ui::Text> texto_seleccion;

    // The element in view acts, unless it has no action.
    void agarrar_objeto();
    // Throws what is carried.
    void soltar_objeto();
    // Stands up (true), or toggles crouching, staying down where there is no
    // room to stand; returns whether the player is crouched afterwards.
    bool agacharse(bool levantarse);
    // Whether the player is crouched now; false without a controller.
    bool agachado() const;
    // Fires the carried weapon, if any.
    void disparar();

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    void actualizar_hud();
};

}  // namespace encerrado
