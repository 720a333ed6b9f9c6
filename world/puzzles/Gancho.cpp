/*
 * Drops a hook when it is hit, counts it as one unlocked lock on the final door and reports the
 * progress. The object stays active while it falls, until the delayed desactivar switches it off.
 */
#include "world/puzzles/Gancho.h"

#include "ads/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "world/puzzles/Liberacion.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

void Gancho::declare(platform::ClassBuilder<Gancho>& c) {
    c.method("destruir", &Gancho::destruir).method("desactivar", &Gancho::desactivar);
}

void Gancho::onCreate() {
    cuerpo_fisico = getComponent<platform::RigidBody>();
    if (!cuerpo_fisico) platform::Log::warning(describe() + ": no rigid body on its object; the hook will not drop");
    if (!compareTag("Gancho")) platform::Log::warning(describe() + ": its object is not tagged \"Gancho\"; no shot frees it");
}

void Gancho::destruir() {
    // The hook can be hit again during the 3 seconds before it vanishes; without this check each
    // hit would add another lock.
    if (destruido) return;
    // A null body is accepted: the hook then stays put but still counts.
    liberar(cuerpo_fisico.get());
    destruido = true;
    if (PuertaFinal* puerta = PuertaFinal::puertaFinal.get()) ++puerta->trabas_desbloqueadas;
    if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnProgressGameLocks("gancho");
    callLater("desactivar", espera_desactivar);
}

void Gancho::desactivar() { object().setActive(false); }

}  // namespace encerrado
