#pragma once

#include <string_view>

#include "world/items/Objeto.h"
#include "world/player/Cartera.h"

namespace encerrado {

// Stand-in lookup until the code paper, the hammer and the corroded key have
// classes of their own: the item carried in the hands, told by its name key.
// Replace each call with Cartera::contiene<T>() once those classes exist.
class ObjetoLlevado {
public:
    static bool es(std::string_view nameKey) {
        const Cartera* cartera = Cartera::actual();
        if (!cartera) return false;
        const Objeto* objeto = cartera->objeto_en_mano.get();
        return objeto && objeto->nameKey == nameKey;
    }
};

}  // namespace encerrado
