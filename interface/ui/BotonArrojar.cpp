#include "interface/ui/BotonArrojar.h"

#include "platform/ui/Image.h"
#include "world/player/Cartera.h"

namespace encerrado {

void BotonArrojar::onCreate() { imagen = getComponent<platform::ui::Image>(); }

void BotonArrojar::onFrame() {
    const Cartera* cartera = Cartera::actual();
    if (imagen) imagen->setEnabled(cartera && cartera->contiene_hueso());
}

}  // namespace encerrado
