/*
 * Ties the photo control to the carried camera. The image's visibility and the press both go
 * through camara_llevada, so they follow the same test.
 */
#include "interface/ui/UI_Fotografia.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "world/items/CamaraFotografica.h"
#include "world/player/Cartera.h"

namespace encerrado {

// The cast gives null for an object of another type, just as for an empty hand.
CamaraFotografica* UI_Fotografia::camara_llevada() {
    const Cartera* cartera = Cartera::actual();
    return cartera ? dynamic_cast<CamaraFotografica*>(cartera->objeto_en_mano.get()) : nullptr;
}

void UI_Fotografia::onCreate() {
    imagen = getComponent<platform::ui::Image>();
    if (!imagen) platform::Log::warning(describe() + ": no image on its object");
}

void UI_Fotografia::onFrame() {
    if (imagen) imagen->setEnabled(camara_llevada() != nullptr);
}

void UI_Fotografia::onPointerDown(const platform::PointerEvent&) {
    if (CamaraFotografica* camara = camara_llevada()) camara->TomarFotografia();
}

}  // namespace encerrado
