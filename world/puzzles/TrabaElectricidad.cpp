/*
 * Handles a lock that needs two separate cuts before it counts as undone. The wire cut comes from
 * this object's own action, and Cortar1 is called from outside for the fuse box. Each cut has its
 * own flag, turns one light green and then looks at the other's flag, so the later of the two
 * calls contar. That raises the final door's count and reports the lock.
 */
#include "world/puzzles/TrabaElectricidad.h"

#include <vector>

#include "ads/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "world/items/Pinza.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

namespace {

// A wire object that is not set is skipped, so callers need no checks of their own.
void mostrar(const platform::Ref<platform::SceneObject>& objeto, bool visible) {
    if (platform::SceneObject* o = objeto.get()) o->setActive(visible);
}

}  // namespace

void TrabaElectricidad::declare(platform::ClassBuilder<TrabaElectricidad>& c) {
    c.inherit<Elemento>()
        .field("cable_1", &TrabaElectricidad::cable_1)
        .field("cable_2", &TrabaElectricidad::cable_2)
        .field("cable_cortado_1", &TrabaElectricidad::cable_cortado_1)
        .field("cable_cortado_2", &TrabaElectricidad::cable_cortado_2)
        .field("caja", &TrabaElectricidad::caja)
        .field("caja_de_fusibles", &TrabaElectricidad::caja_de_fusibles)
        .field("rojo", &TrabaElectricidad::rojo)
        .field("verde", &TrabaElectricidad::verde);
}

void TrabaElectricidad::onCreate() {
    Elemento::onCreate();
    renderizador_caja = getComponent<platform::MeshRenderer>();
    if (!renderizador_caja)
        platform::Log::warning(describe() + ": no mesh renderer on its object; its lights will not change");
    if (!caja_de_fusibles || !rojo || !verde)
        platform::Log::warning(describe() + ": a material of the box or its lights is missing; that slot draws nothing");
    if (!cable_1 || !cable_2 || !cable_cortado_1 || !cable_cortado_2)
        platform::Log::warning(describe() + ": a wire object is not set; the cut will not show on it");
}

void TrabaElectricidad::onFirstRun() {
    Elemento::onFirstRun();
    // Sets the uncut look whatever the scene was saved with: whole wires shown, cut ones hidden,
    // both lights red.
    mostrar(cable_1, true);
    mostrar(cable_2, true);
    mostrar(cable_cortado_1, false);
    mostrar(cable_cortado_2, false);
    if (platform::MeshRenderer* r = renderizador_caja.get()) r->setMaterials({caja_de_fusibles.value, rojo.value, rojo.value});
}

void TrabaElectricidad::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_pinza = cartera && cartera->contiene<Pinza>();
    // Cutting is offered only while a Pinza is carried and the wires are whole; accion_general
    // does not check for the tool again.
    asignar_accion(con_pinza && !accionado ? Accion::Cortar : Accion::SinAccion, true);
}

void TrabaElectricidad::accion_general() {
    if (accionado) return;
    Cortar2();
    accionado = true;
}

void TrabaElectricidad::Cortar2() {
    // A repeated call must stop here: with cortado_1 set it would reach contar again and count the
    // lock twice.
    if (cortado_2) return;
    mostrar(cable_1, false);
    mostrar(cable_2, false);
    mostrar(cable_cortado_1, true);
    mostrar(cable_cortado_2, true);
    encender(slot_cables);
    cortado_2 = true;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->cortar, transform().position(), volumen_cortar);
    // If the fuse box was cut first, cortado_1 is true and the lock counts now. If not, nothing is
    // counted and Cortar1 does it later, when it finds cortado_2 set.
    if (cortado_1) contar();
}

void TrabaElectricidad::Cortar1() {
    if (cortado_1) return;
    encender(slot_fusibles);
    cortado_1 = true;
    if (cortado_2) contar();
}

void TrabaElectricidad::OnUnlock() {
    if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnProgressGameLocks(id_traba);
}

// Reads the current materials back and replaces one, because setMaterials takes the whole list.
// After Cortar1 the slots are box, green, red; Cortar2 then keeps the first green and gives box,
// green, green.
void TrabaElectricidad::encender(int slot) {
    platform::MeshRenderer* r = renderizador_caja.get();
    if (!r) return;
    // Always three slots: a renderer that has fewer gets none in the missing ones.
    std::vector<std::shared_ptr<platform::Material>> materiales{r->material(slot_caja), r->material(slot_fusibles),
                                                               r->material(slot_cables)};
    materiales[static_cast<size_t>(slot)] = verde.value;
    r->setMaterials(std::move(materiales));
}

// Must run once per lock, since the door compares its count for equality and one too many would
// keep it shut. The two cut flags see to that.
void TrabaElectricidad::contar() {
    if (PuertaFinal* puerta = PuertaFinal::puertaFinal.get()) ++puerta->trabas_desbloqueadas;
    OnUnlock();
}

}  // namespace encerrado
