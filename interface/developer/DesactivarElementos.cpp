/*
 * Collects mesh renderers on the first run and changes all those still alive on each press, as
 * `tipo` directs. Renderers created later are not affected.
 */
#include "interface/developer/DesactivarElementos.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace encerrado {

void DesactivarElementos::declare(platform::ClassBuilder<DesactivarElementos>& c) {
    platform::EnumNames::declare<Tipo>({{"Tipo1", Tipo::Tipo1}, {"Tipo2", Tipo::Tipo2}});
    c.field("tipo", &DesactivarElementos::tipo);
}

void DesactivarElementos::onFirstRun() {
    // Keeps a renderer only if it is the one its object returns first, so each object contributes
    // at most one.
    for (platform::MeshRenderer* r : engine().findObjectsOfType<platform::MeshRenderer>())
        if (r->object().getComponent<platform::MeshRenderer>() == r) renderizadores.emplace_back(r);
}

void DesactivarElementos::onPointerDown(const platform::PointerEvent&) {
    for (const platform::Ref<platform::MeshRenderer>& ref : renderizadores) {
        platform::MeshRenderer* r = ref.get();
        if (!r) continue;
        // Each renderer flips its own state, so one that started disabled is switched on by the
        // first press.
        if (tipo == Tipo::Tipo1) r->setEnabled(!r->enabled());
        else if (tipo == Tipo::Tipo2) r->setMaterials({});
    }
}

}  // namespace encerrado
