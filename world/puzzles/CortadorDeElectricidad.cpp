/*
 * Cuts the power of a crawl hole with the pliers, a single time. onFrame offers the cut while a
 * Pinza is carried and accionado is false; accion_general guards against a repeat and hands over
 * to cortar_electricidad, which clears the hole's flag and sets accionado.
 */
#include "world/puzzles/CortadorDeElectricidad.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "world/items/Pinza.h"
#include "world/player/Cartera.h"
#include "world/puzzles/Pasadiso.h"

namespace encerrado {

void CortadorDeElectricidad::declare(platform::ClassBuilder<CortadorDeElectricidad>& c) {
    c.inherit<Elemento>().field("pasadiso", &CortadorDeElectricidad::pasadiso);
}

void CortadorDeElectricidad::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    // The missing state is only warned about; the cut still works without its animation.
    if (!animador || !animador->hasState(estado_cortar))
        platform::Log::warning(describe() + ": no animator with \"Cortar\" on it or above it; the cut will not show");
}

void CortadorDeElectricidad::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_pinza = cartera && cartera->contiene<Pinza>();
    asignar_accion(con_pinza && !accionado ? Accion::Cortar : Accion::SinAccion, true);
}

void CortadorDeElectricidad::accion_general() {
    // A press in the frame after the cut, before the action is withdrawn, cuts nothing again.
    if (accionado) return;
    cortar_electricidad();
}

// Has no guard of its own: the once-only check is in accion_general, so a press should come
// through there.
void CortadorDeElectricidad::cortar_electricidad() {
    if (platform::Animator* a = animador.get()) a->play(estado_cortar);
    if (Pasadiso* hueco = pasadiso.get())
        hueco->con_electricidad = false;
    else
        platform::Log::warning(describe() + ": no crawl hole set; the cut switches nothing off");
    // Set even when no hole was found, so the cut is used up either way and onFrame stops offering
    // it.
    accionado = true;
}

}  // namespace encerrado
