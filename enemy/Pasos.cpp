/*
 * Plays a footstep that suits the floor under the enemy. The tag from Psicopata::SuperficieTag
 * picks the matching entries of footsteps, and a random clip from there goes to the given source.
 * The order of each clip list is the memory of what was played last, so nothing else should
 * reorder it. The codec at the end reads the entries from scene data.
 */
#include "enemy/Pasos.h"

#include <utility>

#include "enemy/Psicopata.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void Pasos::declare(platform::ClassBuilder<Pasos>& c) { c.field("footsteps", &Pasos::footsteps); }

void Pasos::onCreate() {
    for (const Superficie& s : footsteps)
        if (s.clips.size() < 2)
            platform::Log::warning(describe() + ": the footsteps of '" + s.tag + "' have " +
                                   std::to_string(s.clips.size()) + " clips; at least two are needed");
}

void Pasos::onFirstRun() { psicopata = getComponent<Psicopata>(); }

void Pasos::PlayFootstepSounds(platform::AudioSource* fuente) {
    Psicopata* p = psicopata.get();
    if (!p || !fuente) return;
    const std::string piso = p->SuperficieTag();
    // No tagged floor within his reach means no sound.
    if (piso.empty()) return;
    for (Superficie& s : footsteps) {
        if (s.tag != piso || s.clips.empty()) continue;
        const int n = static_cast<int>(s.clips.size());
        // Slot 0 holds the clip played last and is never drawn; a lone clip is all there is.
        indice_paso = n == 1 ? 0 : engine().random().range(1, n);
        fuente->setClip(s.clips[static_cast<size_t>(indice_paso)]);
        fuente->play();
        // With clips A, B and C, range(1, 3) gives 1 or 2. A draw of 2 plays C and leaves C, B, A,
        // so C is out of the next draw.
        std::swap(s.clips[static_cast<size_t>(indice_paso)], s.clips[0]);
    }
}

void Pasos::ResetFootstepSounds(platform::AudioSource* fuente) {
    Psicopata* p = psicopata.get();
    if (!p || !fuente) return;
    const std::string piso = p->SuperficieTag();
    for (const Superficie& s : footsteps) {
        if (s.tag != piso || s.clips.empty()) continue;
        fuente->setClip(s.clips[0]);
        fuente->play();
    }
}

}  // namespace encerrado

namespace platform {

bool FieldCodec<encerrado::Pasos::Superficie>::read(const Json& j, encerrado::Pasos::Superficie& out, FieldReader& r) {
    if (!j.is_object()) {
        r.error(std::string("expected a footstep entry {\"tag\", \"clips\"}, found ") + jsonTypeName(j));
        return false;
    }
    bool ok = true;
    // An unknown key does not end the reading, so a bad tag or clip list is reported in the same
    // pass; the entry is still refused at the end.
    for (const auto& [clave, valor] : j.items())
        if (clave != "tag" && clave != "clips") {
            r.error("footstep entry: unknown key '" + clave + "'");
            ok = false;
        }
    const auto tag = j.find("tag");
    if (tag == j.end() || !tag->is_string()) {
        r.error("footstep entry: \"tag\" must be a text");
        return false;
    }
    const auto clips = j.find("clips");
    if (clips == j.end()) {
        r.error("footstep entry '" + tag->get<std::string>() + "': \"clips\" is missing");
        return false;
    }
    // Filled apart from `out`, which therefore stays untouched when a later part of the entry
    // fails.
    encerrado::Pasos::Superficie leida;
    leida.tag = tag->get<std::string>();
    if (!FieldCodec<std::vector<encerrado::Pasos::Clip>>::read(*clips, leida.clips, r)) return false;
    if (ok) out = std::move(leida);
    return ok;
}

}  // namespace platform
