/*
 * Plays the sound that an event names by index, with the volume stored under the same index.
 * Instantaneo plays it as a one-shot at the position of the matching transform; DesdeElComponente
 * uses `fuente`, or adds a source to this object while `fuente` is busy. Those added sources are
 * listed in fuentes_extra, and adding one also sweeps out the finished ones.
 */
#include "interface/effects/EventosAudio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace encerrado {

void EventosAudio::declare(platform::ClassBuilder<EventosAudio>& c) {
    platform::EnumNames::declare<Tipo>(
        {{"DesdeElComponente", Tipo::DesdeElComponente}, {"Instantaneo", Tipo::Instantaneo}});
    c.field("tipo", &EventosAudio::tipo)
        .field("fuente", &EventosAudio::fuente)
        .field("audios", &EventosAudio::audios)
        .field("posiciones", &EventosAudio::posiciones)
        .field("volumenes", &EventosAudio::volumenes)
        .method("reproducir_audio", &EventosAudio::reproducir_audio);
}

void EventosAudio::onCreate() {
    if (tipo == Tipo::DesdeElComponente && !fuente)
        platform::Log::warning(describe() + ": no audio source; its sounds play nowhere");
    // The arrays are parallel, so one index must exist in each that is read. With three clips and
    // two volumes, index 2 passes the clip check but not the volume check, and nothing plays.
    if (volumenes.size() != audios.size() || (tipo == Tipo::Instantaneo && posiciones.size() != audios.size()))
        platform::Log::warning(describe() + ": its clip, volume and position arrays differ in length; "
                                            "an index that one of them lacks plays nothing");
}

void EventosAudio::reproducir_audio(int indice) {
    // Every array this kind reads is checked before anything is added.
    if (indice < 0) return;
    const auto i = static_cast<size_t>(indice);
    if (i >= audios.size() || i >= volumenes.size()) return;

    if (tipo == Tipo::Instantaneo) {
        if (i >= posiciones.size() || !posiciones[i]) return;
        auto* audio = engine().subsystem<platform::AudioSystem>();
        if (audio && audios[i]) audio->playClipAtPoint(audios[i], posiciones[i]->position(), volumenes[i]);
        return;
    }

    if (!fuente) return;
    if (fuente->isPlaying()) {
        // A fresh source with default settings: nothing is copied from `fuente`.
        auto* extra = object().addComponent<platform::AudioSource>();
        fuentes_extra.emplace_back(extra);
        extra->setClip(audios[i]);
        extra->setVolume(volumenes[i]);
        extra->play();
        // In this class the sweep runs only here, so finished extras stay on the object until the
        // next overlapping sound.
        limpiar_fuentes();
        return;
    }
    fuente->setClip(audios[i]);
    fuente->setVolume(volumenes[i]);
    fuente->play();
}

void EventosAudio::limpiar_fuentes() {
    // Returning true drops the entry. A source already gone is only forgotten; a finished one is
    // destroyed first.
    std::erase_if(fuentes_extra, [this](const platform::Ref<platform::AudioSource>& f) {
        if (!f) return true;
        if (f->isPlaying()) return false;
        engine().destroy(*f);
        return true;
    });
}

}  // namespace encerrado
