#include "interface/ui/Sensibilidad.h"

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

void Sensibilidad::onEnable() {
    const float guardada = ArchivoDatos::CargarFloat(clave);
    platform::FirstPersonLook* vista = camara_fp.get();
    if (guardada == 0) {
        // Nothing saved: the view's own sensitivity stays and is saved.
        if (!vista) return;
        const float actual = vista->sensitivity;
        if (slider) slider->setValue(actual);
        ArchivoDatos::GuardarFloat(clave, actual);
        return;
    }
    if (slider) slider->setValue(guardada);
    if (vista) vista->sensitivity = guardada;
}

void Sensibilidad::AsignarValor() {
    if (!slider) return;
    const float valor = slider->value();
    if (camara_fp) camara_fp->sensitivity = valor;
    ArchivoDatos::GuardarFloat(clave, valor);
}

void Sensibilidad::aplicar_guardada(platform::FirstPersonLook& vista) {
    if (const float guardada = ArchivoDatos::CargarFloat(clave); guardada != 0) vista.sensitivity = guardada;
}

}  // namespace encerrado
