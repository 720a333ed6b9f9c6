/*
 * Lets the player cut the fuse box once, when he carries the pliers and the unstable prop beside
 * it has fallen. onFrame decides each frame whether the cut is offered; accion_general carries it
 * out, tells the electric lock and sets accionado, which withdraws the offer from then on.
 */
#include "world/puzzles/CajaDeFusibles.h"

#include "enemy/Inestable.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/items/Pinza.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/TrabaElectricidad.h"

namespace encerrado {

void CajaDeFusibles::declare(platform::ClassBuilder<CajaDeFusibles>& c) { c.inherit<Elemento>(); }

void CajaDeFusibles::onCreate() {
    Elemento::onCreate();
    traba_electricidad = engine().findObjectOfType<TrabaElectricidad>();
    animador = getComponentInParent<platform::Animator>();
    // The search starts from the parent, so it reaches the box's siblings; a box without a parent
    // has no prop.
    if (platform::SceneObject* padre = object().parent()) inestable = padre->getComponentInChildren<Inestable>();
    if (!traba_electricidad) platform::Log::warning(describe() + ": no electric lock in the scene; the cut undoes nothing");
    if (!animador || !animador->hasState(estado_cortar))
        platform::Log::warning(describe() + ": no animator with \"Cortar\" on the fuse box or above it; the cut will not show");
    // Without a prop there is nothing to wait for: the box is cut as soon as
    // the pliers are carried, rather than never, which would leave the door shut.
    if (!inestable)
        platform::Log::warning(describe() + ": no unstable prop beside it; it can be cut without waiting for one to fall");
}

void CajaDeFusibles::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_pinza = cartera && cartera->contiene<Pinza>();
    const Inestable* prop = inestable.get();
    // A prop that is gone also counts as fallen, so losing it cannot block the cut.
    const bool caido = !prop || prop->caido;
    asignar_accion(con_pinza && caido && !accionado ? Accion::Cortar : Accion::SinAccion, true);
}

void CajaDeFusibles::accion_general() {
    // The offer is only withdrawn at the next onFrame, so a second call before then must not reach
    // the lock again.
    if (accionado) return;
    if (platform::Animator* a = animador.get()) a->play(estado_cortar);
    if (TrabaElectricidad* traba = traba_electricidad.get()) traba->Cortar1();
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->cortar, transform().position(), volumen_cortar);
    accionado = true;
}

}  // namespace encerrado
