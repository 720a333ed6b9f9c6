/*
 * Matches the button's image every frame to whether the current Cartera holds a bone; without a
 * Cartera the image is off.
 */
#include "interface/ui/BotonArrojar.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "world/player/Cartera.h"

namespace encerrado {

void BotonArrojar::onCreate() {
    imagen = getComponent<platform::ui::Image>();
    if (!imagen) platform::Log::warning(describe() + ": no image on its object");
}

void BotonArrojar::onFrame() {
    const Cartera* cartera = Cartera::actual();
    // Only the image is switched, not the object, so this component stays active to turn it on
    // again.
    if (imagen) imagen->setEnabled(cartera && cartera->contiene_hueso());
}

}  // namespace encerrado
