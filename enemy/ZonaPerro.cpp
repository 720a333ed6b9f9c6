/*
 * Enables an audio source when the player enters the trigger and disables it when he leaves. The
 * source is looked up once at creation; without one, entries and exits have no effect. Until the
 * first entry or exit, the source keeps the enabled state the scene gave it.
 */
#include "enemy/ZonaPerro.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace encerrado {

void ZonaPerro::declare(platform::ClassBuilder<ZonaPerro>&) {}

void ZonaPerro::onCreate() {
    fuente_sonido = getComponentInParent<platform::AudioSource>();
    if (!fuente_sonido) platform::Log::warning(describe() + ": no audio source on its object or above it");
}

void ZonaPerro::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    if (platform::AudioSource* f = fuente_sonido.get()) f->setEnabled(true);
}

void ZonaPerro::onTriggerExit(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    if (platform::AudioSource* f = fuente_sonido.get()) f->setEnabled(false);
}

}  // namespace encerrado
