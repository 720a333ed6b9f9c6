/*
 * Turns presses and keys into calls on what is in view or carried, then redraws the HUD from the
 * same state. Taking goes through Vista to the element's accion_general, while throwing and firing
 * go through Cartera to the carried thing. Input is handled before the HUD, so the carried marker
 * already shows this frame's take or throw. A missing view, inventory, camera or controller is
 * tested for, and the step that needs it is skipped.
 */
#include "world/player/Controlador.h"

#include "enemy/DispararRigidbody.h"
#include "enemy/Hueso.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/items/Arma.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Elemento.h"
#include "world/player/TraduccionDeElementos.h"
#include "world/player/Vista.h"

namespace encerrado {

namespace {
// How far beyond a held bone a throw pushes it.
constexpr float alcance_empuje = 1.0f;
}  // namespace

void Controlador::declare(platform::ClassBuilder<Controlador>& c) {
    c.field("imagenPrincipal", &Controlador::imagenPrincipal)
        .field("imagenInferior", &Controlador::imagenInferior)
        .field("imagenSuperiorIzquierda", &Controlador::imagenSuperiorIzquierda)
        .field("iconos", &Controlador::iconos)
        .field("puntero", &Controlador::puntero)
        .field("texto_seleccion", &Controlador::texto_seleccion)
        .method("agarrar_objeto", &Controlador::agarrar_objeto)
        .method("soltar_objeto", &Controlador::soltar_objeto)
        .method("agacharse", &Controlador::agacharse)
        .method("disparar", &Controlador::disparar);
}

void Controlador::onCreate() {
    controlador = this;
    controlador_fp = engine().findObjectOfType<platform::FirstPersonController>();
    if (!controlador_fp) platform::Log::warning(describe() + ": no first-person controller in the scene; crouching does nothing");
    // Keeps the camera's transform, which soltar_objeto reads at each throw; without a camera the
    // push on a held bone is skipped.
    if (Camara* camara = Camara::buscar(engine())) camara_asociada = &camara->transform();
}

void Controlador::onPointerDown(const platform::PointerEvent&) { agarrar_objeto(); }

// The keys are tested separately, so "e" and "r" in one frame first take the element in view and
// then throw what is carried, which may be the item just taken.
void Controlador::onFrame() {
    const platform::Input& teclado = engine().input();
    if (teclado.keyPressed("e")) agarrar_objeto();
    if (teclado.keyPressed("r")) soltar_objeto();
    if (teclado.keyPressed("c")) agacharse(false);
    if (teclado.keyPressed("space")) disparar();
    actualizar_hud();
}

void Controlador::agarrar_objeto() {
    const Vista* vista = Vista::vista.get();
    if (!vista || !vista->algun_objeto_en_vista()) return;
    // The bone slot plays no part here: a held bone hides the icon, not the action.
    Elemento* elemento = vista->elemento_en_vista.get();
    if (elemento->accion != Elemento::Accion::SinAccion) elemento->accion_general();
}

void Controlador::soltar_objeto() {
    const Cartera* cartera = Cartera::actual();
    if (!cartera) return;
    // A held bone is first pushed along the view, then let go below.
    if (Hueso* hueso = cartera->hueso_en_mano.get())
        if (auto* empuje = hueso->getComponent<DispararRigidbody>()) {
            const platform::Transform* camara = camara_asociada.get();
            if (camara) empuje->disparar(camara->position(), hueso->transform().position(), camara->forward(), alcance_empuje);
        }
    // One press releases one thing, the one obtener_contenido ranks first; the other slots stay
    // full until further presses.
    if (cartera->contiene_algo())
        if (Elemento* contenido = cartera->obtener_contenido()) contenido->accion_secundaria(true);
}

// The result is read back from the controller, so it tells the state reached, not the one asked
// for: a toggle under a low ceiling still returns true.
bool Controlador::agacharse(bool levantarse) {
    platform::FirstPersonController* fp = controlador_fp.get();
    if (!fp) return false;
    if (levantarse) fp->setCrouching(false);
    else if (fp->crouching()) fp->setCrouching(!fp->canStand());  // stays down under a low ceiling
    else fp->setCrouching(true);
    return fp->crouching();
}

bool Controlador::agachado() const {
    const platform::FirstPersonController* fp = controlador_fp.get();
    return fp && fp->crouching();
}

void Controlador::disparar() {
    const Cartera* cartera = Cartera::actual();
    if (cartera && cartera->arma_en_mano) cartera->arma_en_mano->disparar();
}

void Controlador::actualizar_hud() {
    const Vista* vista = Vista::vista.get();
    // A missing Vista counts as nothing in view. The -1 also guards the other branch, which uses
    // vista without testing it again.
    const int n = vista ? vista->obtener_elemento() : -1;
    if (n == -1) {
        if (imagenPrincipal) imagenPrincipal->setEnabled(false);
        if (puntero) puntero->setActive(false);
    } else {
        // Without a record the label keeps whatever it showed before.
        if (auto nombre = TraduccionDeElementos::nombre(*vista->elemento_en_vista)) {
            if (puntero) puntero->setActive(true);
            if (texto_seleccion) texto_seleccion->setText(std::move(*nombre));
        }
        // With four icons, SinAccion (4) fails the test 4 < 4, so the icon is hidden while the
        // name can still be shown. The conversion to size_t relies on -1 having been ruled out
        // above.
        if (platform::ui::Image* icono = imagenPrincipal.get()) {
            // An action without an icon shows none.
            const bool hay_icono = static_cast<size_t>(n) < iconos.size();
            if (hay_icono) icono->setPicture(iconos[static_cast<size_t>(n)]);
            icono->setEnabled(hay_icono);
        }
    }
    const Cartera* cartera = Cartera::actual();
    // Set outside both branches because it depends on the slots alone: the player may carry
    // something while looking at nothing.
    if (imagenInferior) imagenInferior->setEnabled(cartera && cartera->contiene_algo());
}

}  // namespace encerrado
