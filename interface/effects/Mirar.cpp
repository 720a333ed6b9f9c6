/*
 * Only registers its two fields by name; no code here uses them.
 */
#include "interface/effects/Mirar.h"

namespace encerrado {

void Mirar::declare(platform::ClassBuilder<Mirar>& c) {
    c.field("objetivo", &Mirar::objetivo).field("suavidad", &Mirar::suavidad);
}

}  // namespace encerrado
