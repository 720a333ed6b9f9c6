/*
 * Passes a press to the weapon in hand, and ignores it without a Cartera or a weapon.
 */
#include "interface/ui/Disparar.h"

#include "world/items/Arma.h"
#include "world/player/Cartera.h"

namespace encerrado {

void Disparar::onPointerDown(const platform::PointerEvent&) {
    const Cartera* cartera = Cartera::actual();
    if (cartera && cartera->arma_en_mano) cartera->arma_en_mano->disparar();
}

}  // namespace encerrado
