/*
 * Opens a padlock with the LlaveAzul and lets it drop from the door. The action is offered each
 * frame only while the key is carried and the lock is shut. Using it frees two bodies, the
 * padlock's and the lock's own, counts the lock on the final door and plans the object's removal.
 */
#include "world/puzzles/TrabaLlaveAzul.h"

#include "ads/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "world/items/LlaveAzul.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Liberacion.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

void TrabaLlaveAzul::declare(platform::ClassBuilder<TrabaLlaveAzul>& c) {
    c.inherit<Elemento>().field("candado", &TrabaLlaveAzul::candado).method("desactivar", &TrabaLlaveAzul::desactivar);
}

void TrabaLlaveAzul::onCreate() {
    Elemento::onCreate();
    cuerpo_rigido = getComponent<platform::RigidBody>();
    if (!cuerpo_rigido) platform::Log::warning(describe() + ": no rigid body on its object; the lock will not drop");
    if (!candado) platform::Log::warning(describe() + ": no padlock body set; it will not drop");
}

void TrabaLlaveAzul::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_llave = cartera && cartera->contiene<LlaveAzul>();
    asignar_accion(con_llave && !desbloqueada ? Accion::Agarrar : Accion::SinAccion, true);
}

void TrabaLlaveAzul::accion_general() {
    // The object stays active until the delayed call, so this guard keeps a further press from
    // counting the lock twice.
    if (desbloqueada) return;
    liberar(candado.get());
    liberar(cuerpo_rigido.get());
    desbloqueada = true;
    if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnProgressGameLocks("llave_azul");
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->desbloquear_candado, transform().position(), volumen_desbloquear);
    // Counted at once, not when the padlock vanishes, so the player need not wait for that to open
    // the door.
    if (PuertaFinal* puerta = PuertaFinal::puertaFinal.get()) ++puerta->trabas_desbloqueadas;
    // Called by its text name, which must match the one registered in declare. The 3 second wait
    // leaves the fall in view.
    callLater("desactivar", espera_desactivar);
}

void TrabaLlaveAzul::desactivar() { object().setActive(false); }

}  // namespace encerrado
