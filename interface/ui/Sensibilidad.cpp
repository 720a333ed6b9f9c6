/*
 * Keeps the look sensitivity in step between the save store, the slider and the view. guardada()
 * loads and checks the saved number for two callers: onEnable(), which settles all three when the
 * panel opens, and aplicar_guardada(), which sets the view alone and can run while the panel is
 * hidden. AsignarValor() carries a change of the slider to the view and the store.
 */
#include "interface/ui/Sensibilidad.h"

#include <algorithm>
#include <cmath>

#include "flow/ArchivoDatos.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/ui/Slider.h"

namespace encerrado {

void Sensibilidad::declare(platform::ClassBuilder<Sensibilidad>& c) {
    c.method("AsignarValor", &Sensibilidad::AsignarValor);
}

void Sensibilidad::onCreate() {
    slider = getComponent<platform::ui::Slider>();
    camara_fp = engine().findObjectOfType<platform::FirstPersonLook>();
    if (!slider) platform::Log::warning(describe() + ": no slider on its object");
    if (!camara_fp) platform::Log::warning(describe() + ": no first-person look in the scene");
}

std::optional<float> Sensibilidad::guardada(const platform::ui::Slider* deslizador) {
    const float valor = ArchivoDatos::CargarFloat(clave);
    if (valor == 0) return std::nullopt;
    // Tested before the range, because std::clamp would let a NaN through and turn an infinity
    // into one of the limits.
    if (!std::isfinite(valor)) {
        platform::Log::warning("the saved look sensitivity is not a number: the view's own is used");
        return std::nullopt;
    }
    // Without the slider there is no range to hold the value to.
    if (!deslizador) return std::nullopt;
    // The limits are put in order first, as std::clamp requires the lower one before the higher.
    // With limits 10 and 1, a saved 12 becomes 10 and a saved 4 is returned unchanged.
    const float menor = std::min(deslizador->minValue, deslizador->maxValue);
    const float mayor = std::max(deslizador->minValue, deslizador->maxValue);
    if (valor >= menor && valor <= mayor) return valor;
    const float dentro = std::clamp(valor, menor, mayor);
    platform::Log::info("the saved look sensitivity " + std::to_string(valor) + " is outside the slider's range: " +
                        std::to_string(dentro) + " is used");
    return dentro;
}

void Sensibilidad::onEnable() {
    platform::FirstPersonLook* vista = camara_fp.get();
    const std::optional<float> valor = guardada(slider.get());
    // Taken right after guardada() has loaded the number and before the slider is set, since that
    // may run AsignarValor(), which uses the store itself.
    const float leida = ArchivoDatos::valorFloat();
    if (!valor) {
        // Nothing usable saved: the view's own sensitivity stays and is saved.
        if (!vista) return;
        // Copied before the slider is set, because AsignarValor() may then write to the view; the
        // value saved below is the one the view had on entry.
        const float actual = vista->sensitivity;
        if (slider) slider->setValue(actual);
        ArchivoDatos::GuardarFloat(clave, actual);
        return;
    }
    if (slider) slider->setValue(*valor);
    if (vista) vista->sensitivity = *valor;
    // A value brought into range replaces the one on disk.
    if (*valor != leida) ArchivoDatos::GuardarFloat(clave, *valor);
}

void Sensibilidad::AsignarValor() {
    if (!slider) return;
    const float valor = slider->value();
    // A NaN or infinity stops here, before it can reach the view or the store.
    if (!std::isfinite(valor)) return;
    if (camara_fp) camara_fp->sensitivity = valor;
    ArchivoDatos::GuardarFloat(clave, valor);
}

void Sensibilidad::aplicar_guardada(platform::FirstPersonLook& vista) {
    // The slider's panel starts hidden, so the slider is looked for among inactive objects too.
    const platform::ui::Slider* deslizador = nullptr;
    // The search settles on the first slider found beside a Sensibilidad. An object that has the
    // component but no slider leaves the pointer null, so later objects are still considered.
    vista.engine().forEachObject(
        [&](platform::SceneObject& o) {
            if (!deslizador && o.getComponent<Sensibilidad>()) deslizador = o.getComponent<platform::ui::Slider>();
        },
        true);
    if (const std::optional<float> valor = guardada(deslizador)) vista.sensitivity = *valor;
}

}  // namespace encerrado
