/*
 * Takes a garment by playing the sound where it lies and then switching its object off; without
 * Sonidos it goes silently.
 */
#include "world/items/Vestimenta.h"

#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
constexpr float volumen_agarrar = 1.0f;
}  // namespace

void Vestimenta::declare(platform::ClassBuilder<Vestimenta>& c) { c.inherit<Elemento>(); }

void Vestimenta::accion_general() {
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->agarrar_objeto, transform().position(), volumen_agarrar);
    object().setActive(false);
}

}  // namespace encerrado
