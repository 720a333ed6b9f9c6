/*
 * Ends a chase when the player leaves this trigger volume unseen. It reads loVe, which
 * VistaPsicopata renews in its onFrame, and the enemy's persiguiendo flag, then changes the
 * enemy's state and the sight's volume together. Both references are looked up once at creation,
 * and an exit does nothing while either is unset.
 */
#include "enemy/PuntoCiego.h"

#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"

namespace encerrado {

void PuntoCiego::declare(platform::ClassBuilder<PuntoCiego>&) {}

void PuntoCiego::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    vision_psicopata = engine().findObjectOfType<VistaPsicopata>();
}

void PuntoCiego::onTriggerExit(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    Psicopata* p = psicopata.get();
    VistaPsicopata* vista = vision_psicopata.get();
    if (!p || !vista) return;
    if (vista->loVe || !p->persiguiendo) return;
    // Without this, the next onTriggerStay of the sight would find en_zona still set and start the
    // chase again, even with the line blocked.
    vista->en_zona = false;
    p->activar_estado(p->EstadoAlerta.get());
    // The sight goes back to the cone.
    if (platform::MeshCollider* cono = vista->mesh_collider.get()) cono->setEnabled(true);
    if (platform::CapsuleCollider* capsula = vista->capsule_collider.get()) capsula->setEnabled(false);
}

}  // namespace encerrado
