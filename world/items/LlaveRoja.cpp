#include "world/items/LlaveRoja.h"

#include "platform/core/Log.h"
#include "world/player/ObjetosEnMano.h"
#include "world/puzzles/CajaFuerte.h"

namespace encerrado {

void LlaveRoja::declare(platform::ClassBuilder<LlaveRoja>& c) {
    c.inherit<Objeto>().field("caja_fuerte", &LlaveRoja::caja_fuerte);
}

void LlaveRoja::onCreate() {
    Objeto::onCreate();
    if (!caja_fuerte) platform::Log::warning(describe() + ": no safe set; the key can never be taken");
}

bool LlaveRoja::caja_abierta() const {
    const CajaFuerte* c = caja_fuerte.get();
    return c && c->abierta;
}

void LlaveRoja::onFrame() {
    // Once carried or thrown the safe is open for good, so this keeps offering
    // the take wherever the key lies afterwards.
    asignar_accion(caja_abierta() ? Accion::Agarrar : Accion::SinAccion, true);
}

void LlaveRoja::accion_general() {
    if (!caja_abierta()) return;
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::llaveRoja.get(), "E_Llave");
}

}  // namespace encerrado
