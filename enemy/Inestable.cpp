/*
 * Lets a resting prop fall when the player enters its trigger, and reports the landing. hacer_caer
 * hands the body over to physics and sets en_caida; the next contact passes the noise to the
 * enemy, plays a random fall sound and clears the flag.
 */
#include "enemy/Inestable.h"

#include "enemy/Psicopata.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void Inestable::declare(platform::ClassBuilder<Inestable>& c) {
    c.field("caido", &Inestable::caido).method("hacer_caer", &Inestable::hacer_caer);
}

void Inestable::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    cuerpo_rigido = getComponent<platform::RigidBody>();
    if (!cuerpo_rigido) platform::Log::warning(describe() + ": no rigid body on its object; it cannot fall");
}

void Inestable::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) hacer_caer();
}

void Inestable::hacer_caer() {
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) {
        cuerpo->setKinematic(false);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
        cuerpo->setUseGravity(true);
    }
    en_caida = true;
    // A negative index means the project has no such layer, and the prop then keeps its own.
    if (const int fantasma = engine().project().layer("Fantasma"); fantasma >= 0) object().setLayer(fantasma);
    caido = true;
}

void Inestable::onContactBegin(const platform::Contact&) {
    // Contacts at rest, or after the landing was reported, stay silent until hacer_caer sets the
    // flag again.
    if (!en_caida) return;
    if (Psicopata* p = psicopata.get()) p->nuevo_ruido(transform(), false);
    en_caida = false;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::uno_al_azar(engine(), s->caida_objeto, transform().position(), volumen);
}

}  // namespace encerrado
