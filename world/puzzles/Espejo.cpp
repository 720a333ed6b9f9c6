/*
 * Breaks a mirror with the hammer and lets its shards fall. onFrame offers the action while a
 * Martillo is carried and the mirror is whole; accion_general releases the shards, turns the
 * mirror's collider off and sets ya_esta_roto, which the safe reads before it can open.
 */
#include "world/puzzles/Espejo.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "world/items/Martillo.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void Espejo::declare(platform::ClassBuilder<Espejo>& c) {
    c.inherit<Elemento>().field("vidrios", &Espejo::vidrios);
}

void Espejo::onCreate() {
    Elemento::onCreate();
    box_collider = getComponent<platform::BoxCollider>();
    if (!box_collider) platform::Log::warning(describe() + ": no box collider on the mirror; it cannot be aimed at");
    if (vidrios.empty()) platform::Log::warning(describe() + ": no shards set; nothing will fall when it breaks");
}

void Espejo::onFrame() {
    if ((Cartera::actual() && Cartera::actual()->contiene<Martillo>()) && !ya_esta_roto) asignar_accion(Accion::Romper, true);
    else asignar_accion(Accion::SinAccion, true);
}

void Espejo::accion_general() {
    // Without this a second call would spin the fallen shards anew and repeat the sound.
    if (ya_esta_roto) return;
    auto& azar = engine().random();
    for (auto& vidrio : vidrios) {
        platform::RigidBody* cuerpo = vidrio.get();
        if (!cuerpo) continue;
        // A kinematic body ignores gravity and forces, so this comes off before the shard is given
        // gravity and spin.
        cuerpo->setKinematic(false);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
        cuerpo->setUseGravity(true);
        const float x = azar.range(-1.0f, 1.0f);
        const float y = azar.range(-1.0f, 1.0f);
        // The z part is fixed and the rest random: x 0.5 and y -0.2 give (0.5, -0.2, -3). The
        // spin's speed thus stays between 3 and about 3.32, the root of 1 + 1 + 9.
        cuerpo->setAngularVelocity({x, y, giro_z});
    }
    // With the box off, the mirror no longer stands in the way of what is behind it.
    if (platform::BoxCollider* caja = box_collider.get()) caja->setEnabled(false);
    ya_esta_roto = true;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->romper_vidrio, transform().position(), volumen_romper);
}

}  // namespace encerrado
