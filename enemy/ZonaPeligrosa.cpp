/*
 * Reports the player's entry to the enemy as a noise at the player's place and sounds a beep at
 * the camera. A broken camera turns off both, while a scene with no camera still calls the enemy
 * and loses only the beep.
 */
#include "enemy/ZonaPeligrosa.h"

#include "enemy/Psicopata.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/CamaraDeVigilancia.h"

namespace encerrado {

void ZonaPeligrosa::declare(platform::ClassBuilder<ZonaPeligrosa>&) {}

void ZonaPeligrosa::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    camara_asociada = engine().findObjectOfType<CamaraDeVigilancia>();
    if (!camara_asociada) platform::Log::warning(describe() + ": no surveillance camera in the scene; the zone beeps nowhere");
}

void ZonaPeligrosa::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    CamaraDeVigilancia* camara = camara_asociada.get();
    if (camara && camara->rota) return;
    if (Psicopata* p = psicopata.get()) p->nuevo_ruido(other.transform(), false);
    const double ahora = engine().time().now();
    if (ahora - ultimo_pitido > intervalo_pitido && camara)
        if (Sonidos* s = Sonidos::sonidos.get())
            Reproduccion::en_punto(engine(), s->camara_beep_beep, camara->transform().position(), volumen_pitido);
    // Moved on by each entry that gets this far, not just by those that beep: entries at 10.0,
    // 10.4 and 10.8 s beep only at 10.0, because each later one is 0.4 s after the one before.
    ultimo_pitido = ahora;
}

}  // namespace encerrado
