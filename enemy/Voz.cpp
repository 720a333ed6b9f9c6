/*
 * Chooses and plays the enemy's lines through one audio source. SolicitarVoz tosses the coin and
 * starts reproducir_voz, which waits and then plays; patrol and alert clips are put on the source
 * at the request, a chase clip only at the moment of playing. identificador_actual is shared by
 * the routines and keeps a chase line from being repeated. Meanwhile onFrame stops the source
 * whenever the enemy has to be silent.
 */
#include "enemy/Voz.h"

#include "enemy/Psicopata.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

namespace {
constexpr float volumen_voz = 0.275f;
// In seconds, counted from the request.
constexpr double demora_voz = 0.25;
}  // namespace

void Voz::declare(platform::ClassBuilder<Voz>& c) {
    c.field("fuente", &Voz::fuente)
        .field("estadoPatrulla", &Voz::estadoPatrulla)
        .field("estadoAlerta", &Voz::estadoAlerta)
        .field("estadoPersecucion", &Voz::estadoPersecucion)
        .field("estadoPatrullaYAlerta", &Voz::estadoPatrullaYAlerta)
        .field("estadoPatrullaYPersecucion", &Voz::estadoPatrullaYPersecucion);
}

void Voz::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    const std::pair<const char*, const Clips*> grupos[] = {{"estadoPatrulla", &estadoPatrulla},
                                                           {"estadoAlerta", &estadoAlerta},
                                                           {"estadoPersecucion", &estadoPersecucion},
                                                           {"estadoPatrullaYAlerta", &estadoPatrullaYAlerta},
                                                           {"estadoPatrullaYPersecucion", &estadoPatrullaYPersecucion}};
    // An empty group is only reported, since clip_al_azar can draw from the others.
    for (const auto& [nombre, grupo] : grupos)
        if (grupo->empty()) platform::Log::warning(describe() + ": the voice group " + nombre + " has no clips");
}

// Without an enemy in the scene nothing demands silence, so the result is false.
bool Voz::callado() const {
    const Psicopata* p = psicopata.get();
    return p && (p->atacando || p->desmayado || p->inmovil);
}

void Voz::SolicitarVoz(int identificador) {
    if (callado()) return;
    // A fair coin: half of the requests stay silent.
    if (engine().random().range(0, 2) == 1) return;
    switch (identificador) {
    case patrulla:
        asignar_clip(volumen_voz, clip_al_azar({&estadoPatrulla, &estadoPatrullaYAlerta, &estadoPatrullaYPersecucion}),
                     true);
        startRoutine(reproducir_voz(true, false, patrulla));
        break;
    case alerta:
        asignar_clip(volumen_voz, clip_al_azar({&estadoAlerta, &estadoPatrullaYAlerta}), true);
        startRoutine(reproducir_voz(true, false, alerta));
        break;
    case persecucion:
        // Its clip is put on the source only when it plays: a silent source.
        startRoutine(reproducir_voz(false, true, persecucion));
        break;
    default:
        break;
    }
}

// Chase requests pass reproduccionUnica: after a patrol line identificador_actual is 0, so request
// 1 passes and is stored; a second 1 is dropped; an alert stores 2 and the next chase passes
// again. The silence rule is not tested after the wait: a line begun while he must be silent is
// stopped by onFrame.
platform::Routine Voz::reproducir_voz(bool forzarReinicio, bool reproduccionUnica, int identificador) {
    co_await platform::Seconds{demora_voz};
    if (!reproduccionUnica || identificador != identificador_actual) {
        platform::AudioSource* f = fuente.get();
        if (f && (forzarReinicio || !f->isPlaying())) {
            if (identificador == persecucion)
                asignar_clip(volumen_voz, clip_al_azar({&estadoPersecucion, &estadoPatrullaYPersecucion}), true);
            f->play();
        }
        // Stored even if the source was busy and nothing played, so a chase request that met
        // another line still counts as said.
        identificador_actual = identificador;
    }
}

// Leaves clip and volume alone unless forzarReinicio is true.
void Voz::asignar_clip(float volumen, const Clip& clip, bool forzarReinicio) {
    platform::AudioSource* f = fuente.get();
    if (!forzarReinicio || !f) return;
    f->setVolume(volumen);
    f->setClip(clip);
}

// Drawing the group first makes clips of small groups more frequent: with groups of 1 and 9 clips,
// the single clip comes up half the time and each of the others 1 time in 18. If all groups are
// empty, the result is an empty clip.
Voz::Clip Voz::clip_al_azar(std::initializer_list<const Clips*> grupos) {
    std::vector<const Clips*> llenos;
    for (const Clips* g : grupos)
        if (!g->empty()) llenos.push_back(g);
    if (llenos.empty()) return {};
    // range() leaves out its upper bound, so three filled groups give 0, 1 or 2, each a valid
    // index.
    const Clips& grupo = *llenos[static_cast<size_t>(engine().random().range(0, static_cast<int>(llenos.size())))];
    return grupo[static_cast<size_t>(engine().random().range(0, static_cast<int>(grupo.size())))];
}

void Voz::onFrame() {
    if (!callado()) return;
    if (platform::AudioSource* f = fuente.get(); f && f->isPlaying()) f->stop();
}

}  // namespace encerrado
