#include "world/puzzles/Pasadiso.h"

namespace encerrado {

void Pasadiso::declare(platform::ClassBuilder<Pasadiso>& c) {
    c.inherit<Elemento>()
        .field("camara", &Pasadiso::camara)
        .field("punto_1", &Pasadiso::punto_1)
        .field("punto_2", &Pasadiso::punto_2)
        .field("con_electricidad", &Pasadiso::con_electricidad);
}

}  // namespace encerrado
