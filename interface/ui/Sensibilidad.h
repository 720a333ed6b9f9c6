#pragma once

#include <optional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class FirstPersonLook;
}
namespace platform::ui {
class Slider;
}

namespace encerrado {

// The look-sensitivity slider of the settings panel, kept in the save store
// under "s" (0 there means nothing saved). A saved value that is not a finite
// number counts as nothing saved; one outside the slider's range is brought
// into it. Neither ever reaches the view.
class Sensibilidad : public platform::Component {
public:
    static constexpr const char* clave = "s";

    static void declare(platform::ClassBuilder<Sensibilidad>& c);

    platform::Ref<platform::ui::Slider> slider;
    platform::Ref<platform::FirstPersonLook> camara_fp;

    // Bound in the scene to the slider's value change.
    void AsignarValor();

    // Gives the view the saved sensitivity, when one is saved.
    static void aplicar_guardada(platform::FirstPersonLook& vista);
    // The saved sensitivity within the slider's range; none when nothing
    // usable is saved, or without a slider.
    static std::optional<float> guardada(const platform::ui::Slider* deslizador);

protected:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace encerrado
