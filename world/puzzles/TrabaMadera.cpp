/*
 * Drops the board from the final door and counts it as one lock. The board takes no action from
 * the player: the nails raise clavosSacados and call Caer when it reaches the limit.
 */
#include "world/puzzles/TrabaMadera.h"

#include "ads/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Liberacion.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

void TrabaMadera::declare(platform::ClassBuilder<TrabaMadera>& c) {
    c.field("clavosSacados", &TrabaMadera::clavosSacados).method("Caer", &TrabaMadera::Caer);
}

void TrabaMadera::onCreate() {
    cuerpo_rigido = getComponent<platform::RigidBody>();
    if (!cuerpo_rigido) platform::Log::warning(describe() + ": no rigid body on its object; the board will not fall");
}

// Has no guard of its own, and each call adds a lock to the door. It runs once because the count
// only rises and the nails call it at exactly 2.
void TrabaMadera::Caer() {
    liberar(cuerpo_rigido.get());
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->madera_rompiendose, transform().position(), volumen_romperse);
    if (PuertaFinal* puerta = PuertaFinal::puertaFinal.get()) ++puerta->trabas_desbloqueadas;
    if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnProgressGameLocks("madera");
}

}  // namespace encerrado
