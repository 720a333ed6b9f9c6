/*
 * Opens a padlock with the LlaveRoja by playing an animation, with no falling body. The action is
 * offered each frame only while the key is carried and the lock is shut. Using it marks the lock
 * as undone, reports it and adds one to the final door's count.
 */
#include "world/puzzles/TrabaLlaveRoja.h"

#include "ads/AnalyticsManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "world/items/LlaveRoja.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

namespace {
constexpr const char* estado_abrir = "Abrir";
}  // namespace

void TrabaLlaveRoja::declare(platform::ClassBuilder<TrabaLlaveRoja>& c) { c.inherit<Elemento>(); }

void TrabaLlaveRoja::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    // Only the look depends on the animator: without one the padlock still unlocks and counts.
    if (!animador || !animador->hasState(estado_abrir))
        platform::Log::warning(describe() + ": no animator with \"Abrir\" on the padlock; it will not open visibly");
}

void TrabaLlaveRoja::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_llave = cartera && cartera->contiene<LlaveRoja>();
    asignar_accion(con_llave && !desbloqueada ? Accion::Agarrar : Accion::SinAccion, true);
}

void TrabaLlaveRoja::accion_general() {
    if (desbloqueada) return;
    if (platform::Animator* a = animador.get()) a->play(estado_abrir);
    // Nothing clears this flag, so onFrame withdraws the action from the next frame on and the
    // lock counts once.
    desbloqueada = true;
    if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnProgressGameLocks("llave_roja");
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->desbloquear_candado, transform().position(), volumen_desbloquear);
    if (PuertaFinal* puerta = PuertaFinal::puertaFinal.get()) ++puerta->trabas_desbloqueadas;
}

}  // namespace encerrado
