/*
 * Ties the shoot control to the weapon in hand. Drawing and pressing both ask arma_cargada afresh,
 * so a weapon emptied or put away since the last frame is not fired.
 */
#include "interface/ui/UI_Disparar.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "world/items/Arma.h"
#include "world/player/Cartera.h"

namespace encerrado {

namespace {
// No Cartera, an empty hand and an unloaded weapon all give null.
Arma* arma_cargada() {
    const Cartera* cartera = Cartera::actual();
    Arma* arma = cartera ? cartera->arma_en_mano.get() : nullptr;
    return arma && arma->cargada ? arma : nullptr;
}
}  // namespace

void UI_Disparar::onCreate() {
    imagen = getComponent<platform::ui::Image>();
    if (!imagen) platform::Log::warning(describe() + ": no image on its object");
}

void UI_Disparar::onFrame() {
    if (imagen) imagen->setEnabled(arma_cargada() != nullptr);
}

void UI_Disparar::onPointerDown(const platform::PointerEvent&) {
    if (Arma* arma = arma_cargada()) arma->disparar();
}

}  // namespace encerrado
