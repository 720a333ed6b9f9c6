/*
 * Answers what the player carries by reading the three slots afresh on each call, so there is no
 * summary to keep in step with them.
 */
#include "world/player/Cartera.h"

#include "enemy/Hueso.h"
#include "world/items/Arma.h"
#include "world/items/Objeto.h"

namespace encerrado {

std::array<Elemento*, 3> Cartera::slots() const {
    return {objeto_en_mano.get(), arma_en_mano.get(), hueso_en_mano.get()};
}

bool Cartera::contiene_objeto() const { return static_cast<bool>(objeto_en_mano); }
bool Cartera::contiene_arma() const { return static_cast<bool>(arma_en_mano); }
bool Cartera::contiene_hueso() const { return static_cast<bool>(hueso_en_mano); }
bool Cartera::contiene_algo() const { return contiene_objeto() || contiene_arma() || contiene_hueso(); }

// The order decides what a throw or a new take releases when several slots are full: an item and a
// bone give the item.
Elemento* Cartera::obtener_contenido() const {
    if (objeto_en_mano) return objeto_en_mano.get();
    if (arma_en_mano) return arma_en_mano.get();
    if (hueso_en_mano) return hueso_en_mano.get();
    return nullptr;
}

}  // namespace encerrado
