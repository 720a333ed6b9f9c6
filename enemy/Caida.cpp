/*
 * Answers the player's entry into a trigger by switching off a floor collider, marking him as
 * airborne, telling the enemy of the noise and timing the floor's return. onTriggerEnter only
 * filters by tag; derrumbar does the work and can also be called by name. Each reference is tested
 * on its own, so an unset one skips its own effect and leaves the others.
 */
#include "enemy/Caida.h"

#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "world/player/Jugador.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void Caida::declare(platform::ClassBuilder<Caida>& c) {
    c.field("suelo", &Caida::suelo)
        .field("trozo_techo", &Caida::trozo_techo)
        .field("caida_lugar", &Caida::caida_lugar)
        .field("trozos_suelo", &Caida::trozos_suelo)
        .method("derrumbar", &Caida::derrumbar)
        .method("restaurar_suelo", &Caida::restaurar_suelo);
}

void Caida::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    jugador = engine().findObjectOfType<Jugador>();
    if (!suelo) platform::Log::warning(describe() + ": no floor collider to give way");
    if (!caida_lugar) platform::Log::warning(describe() + ": no place to report the collapse at");
}

void Caida::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) derrumbar();
}

void Caida::derrumbar() {
    if (!derrumbado) {
        if (platform::Animator* a = trozos_suelo.get(); a && a->hasState("Caer")) a->play("Caer");
        // Set even if the animator or its state is absent, so the animation gets one chance;
        // everything below runs on every call.
        derrumbado = true;
    }
    if (platform::MeshCollider* s = suelo.get()) s->setEnabled(false);
    if (Jugador* j = jugador.get()) j->asignar_en_el_aire(true);
    // The enemy is sent to caida_lugar, while the sound plays at this object's own position.
    if (Psicopata* p = psicopata.get(); p && caida_lugar) p->nuevo_ruido(*caida_lugar, false);
    if (platform::SceneObject* techo = trozo_techo.get()) techo->setActive(false);
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->suelo_derrumbe, transform().position(), volumen);
    // The string has to match the name registered in declare.
    callLater("restaurar_suelo", espera_restaurar);
}

void Caida::restaurar_suelo() {
    if (platform::MeshCollider* s = suelo.get()) s->setEnabled(true);
}

}  // namespace encerrado
