/*
 * Lets the player pull one nail out of the board while carrying a Tenaza. The action is offered or
 * withdrawn each frame; using it pushes the nail out and adds one to the counter on the shared
 * board. The nail whose count reaches the limit makes the board fall.
 */
#include "world/puzzles/TrabaClavo.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "world/items/Tenaza.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Liberacion.h"
#include "world/puzzles/TrabaMadera.h"

namespace encerrado {

void TrabaClavo::declare(platform::ClassBuilder<TrabaClavo>& c) { c.inherit<Elemento>(); }

void TrabaClavo::onCreate() {
    Elemento::onCreate();
    traba_madera = engine().findObjectOfType<TrabaMadera>();
    cuerpo_rigido = getComponent<platform::RigidBody>();
    if (!traba_madera) platform::Log::warning(describe() + ": no board in the scene; pulling the nail frees nothing");
    if (!cuerpo_rigido) platform::Log::warning(describe() + ": no rigid body on its object; the nail will not come out");
}

void TrabaClavo::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_tenaza = cartera && cartera->contiene<Tenaza>();
    // Worked out anew each frame, so the action appears as soon as the tool is in the Cartera and
    // goes once the nail is out.
    asignar_accion(con_tenaza && !quitado ? Accion::Agarrar : Accion::SinAccion, true);
}

void TrabaClavo::accion_general() {
    if (quitado) return;
    // Without a body the nail stays where it is but still counts as pulled, so the board can fall
    // all the same.
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) {
        liberar(cuerpo);
        cuerpo->setVelocity(velocidad_al_salir);
    }
    quitado = true;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->quitando_clavo, transform().position(), volumen_quitar);
    if (TrabaMadera* tabla = traba_madera.get()) {
        ++tabla->clavosSacados;
        // Exactly: a third nail would not drop the board again.
        if (tabla->clavosSacados == TrabaMadera::clavos_para_caer) tabla->Caer();
    }
}

}  // namespace encerrado
