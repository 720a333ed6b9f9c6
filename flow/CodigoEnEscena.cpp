/*
 * Shows at most one of two scene objects, chosen by the code that EstadoJuego reports on the first
 * run.
 */
#include "flow/CodigoEnEscena.h"

#include "flow/EstadoJuego.h"

namespace encerrado {

namespace {
void mostrar(const platform::Ref<platform::SceneObject>& objeto, bool visible) {
    if (platform::SceneObject* o = objeto.get()) o->setActive(visible);
}
}  // namespace

void CodigoEnEscena::declare(platform::ClassBuilder<CodigoEnEscena>& c) {
    c.field("quorvane", &CodigoEnEscena::quorvane).field("Tervasol", &CodigoEnEscena::Tervasol);
}

void CodigoEnEscena::onFirstRun() { comprobar_codigo(); }

void CodigoEnEscena::comprobar_codigo() {
    // Hiding both first means that an empty or unknown code leaves neither visible, and that a
    // repeated call doesn't keep an earlier choice.
    ocultar_objetos_del_codigo();
    const std::string codigo = EstadoJuego::codigoEnEscenaActual();
    if (codigo == "QUBAL") mostrar(quorvane, true);
    else if (codigo == "MEXTO") mostrar(Tervasol, true);
}

void CodigoEnEscena::ocultar_objetos_del_codigo() {
    mostrar(quorvane, false);
    mostrar(Tervasol, false);
}

}  // namespace encerrado
