/*
 * Plays clips either as one-shots through the audio system or on a given source, and turns missing
 * pieces into silence so callers need no checks.
 */
#include "world/player/Reproduccion.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace encerrado {

void Reproduccion::en_punto(platform::Engine& engine, const Clip& clip, const platform::vec3& punto, float volumen) {
    auto* audio = engine.subsystem<platform::AudioSystem>();
    if (!audio || !clip) return;
    audio->playClipAtPoint(clip, punto, volumen);
}

void Reproduccion::uno_al_azar(platform::Engine& engine, const std::vector<Clip>& clips, const platform::vec3& punto,
                               float volumen) {
    if (clips.empty()) return;
    // The upper bound must be exclusive, as the result is used as an index: three clips give 0, 1
    // or 2.
    const int i = engine.random().range(0, static_cast<int>(clips.size()));
    en_punto(engine, clips[static_cast<size_t>(i)], punto, volumen);
}

void Reproduccion::en_fuente(platform::AudioSource* fuente, const Clip& clip, float volumen) {
    if (!fuente || !clip) return;
    fuente->setClip(clip);
    fuente->setVolume(volumen);
    // Looping is set on each call, so a source that looped before plays this clip once.
    fuente->setLoop(false);
    fuente->play();
}

}  // namespace encerrado
