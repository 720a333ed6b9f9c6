/*
 * Binds the sixteen shared model references to the children of the hands object by position, then
 * hides or shows those models for other classes through static calls.
 */
#include "world/player/ObjetosEnMano.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

namespace encerrado {

// This order is the contract with the scene: child 0 is bambu, child 15 is botella_3. Moving an
// entry here without moving the child shows the wrong model.
std::array<ObjetosEnMano::Modelo*, ObjetosEnMano::cantidad> ObjetosEnMano::modelos() {
    return {&bambu,  &martillo, &pinza,   &codigo,  &llaveOxidada, &llaveRoja,   &llaveAzul,  &tenaza,
            &caja_de_madera, &escopeta, &agarrar, &soplete, &mujer, &botella_1, &botella_2, &botella_3};
}

void ObjetosEnMano::onCreate() {
    const auto campos = modelos();
    const int hijos = transform().childCount();
    for (int i = 0; i < cantidad; ++i) {
        // Missing children set their field to null, which also clears a reference left in these
        // static fields by an earlier hands object; children past the sixteenth are ignored.
        platform::Transform* hijo = i < hijos ? transform().child(i) : nullptr;
        *campos[static_cast<size_t>(i)] = hijo ? &hijo->object() : nullptr;
    }
    if (hijos < cantidad)
        platform::Log::warning(describe() + ": " + std::to_string(hijos) + " children for the " +
                               std::to_string(cantidad) + " in-hand models; the missing ones show nothing");
}

void ObjetosEnMano::vaciar_manos() {
    for (Modelo* m : modelos())
        if (platform::SceneObject* o = m->get()) o->setActive(false);
}

void ObjetosEnMano::activar_elemento(platform::SceneObject* modelo, std::string_view estado) {
    if (!modelo) return;
    modelo->setActive(true);
    if (estado.empty()) return;
    if (auto* animador = modelo->getComponentInChildren<platform::Animator>()) {
        animador->rebind();
        animador->play(estado);
    }
}

}  // namespace encerrado
