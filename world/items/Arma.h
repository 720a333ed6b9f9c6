#pragma once

#include "world/items/Objeto.h"

namespace encerrado {

// A weapon: an item that can be loaded and fired.
class Arma : public Objeto {
public:
    static void declare(platform::ClassBuilder<Arma>& c) { c.inherit<Objeto>(); }

    bool cargada = false;
    virtual void disparar() {}
};

}  // namespace encerrado
