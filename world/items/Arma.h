#pragma once

#include "world/items/Objeto.h"

namespace encerrado {

// A weapon: an item that can be loaded and fired. While carried it sits in
// both objeto_en_mano and arma_en_mano.
class Arma : public Objeto {
public:
    static void declare(platform::ClassBuilder<Arma>& c) { c.inherit<Objeto>().field("cargada", &Arma::cargada); }

    bool cargada = false;
    // Fires the weapon; the base has nothing to fire.
    virtual void disparar() {}
};

}  // namespace encerrado
