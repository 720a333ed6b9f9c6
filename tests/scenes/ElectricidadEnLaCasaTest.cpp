// The electric lock of the final door, its fuse box in the boiler room and
// the power cutter in the basement, in the real house and through the
// player's view and action key: two cuts with the pliers, in either order,
// count the lock once; the fuse box waits for its unstable prop to fall;
// the power cutter switches the crawl hole off and then offers nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Inestable.h"
#include "flow/EstadoEscena.h"
#include "interface/effects/Parpadeo.h"
#include "platform/ads/AdService.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/items/Objeto.h"
#include "world/items/Pinza.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Vista.h"
#include "world/puzzles/CajaDeFusibles.h"
#include "world/puzzles/CortadorDeElectricidad.h"
#include "world/puzzles/Pasadiso.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/TrabaElectricidad.h"

using encerrado::CajaDeFusibles;
using encerrado::CortadorDeElectricidad;
using encerrado::Elemento;
using encerrado::PuertaFinal;
using encerrado::TrabaElectricidad;
using platform::SceneObject;
using platform::vec3;

namespace {

const char* const sonido_cortar = "generated/sounds/cortar.wav";
// The Cortar icon of the view (the action's number).
const int icono_cortar = static_cast<int>(Elemento::Accion::Cortar);

class ElectricidadEnLaCasa : public pruebas_casa::CasaDePrueba {
protected:
    TrabaElectricidad& traba() { return *engine().findObjectOfType<TrabaElectricidad>(); }
    CajaDeFusibles& caja() { return *engine().findObjectOfType<CajaDeFusibles>(); }
    CortadorDeElectricidad& cortador() { return *engine().findObjectOfType<CortadorDeElectricidad>(); }
    PuertaFinal& puerta() { return *PuertaFinal::puertaFinal; }
    encerrado::Vista& vista() { return *encerrado::Vista::vista; }

    // The player takes a pair of pliers of the house.
    encerrado::Objeto& tomarPinza() {
        auto* estado = encerrado::EstadoEscena::estadoEscena.get();
        EXPECT_TRUE(estado && !estado->pinzas.empty());
        SceneObject& pinza = *estado->pinzas[0];
        // Activated first, so the test does not depend on whether the scene left this pair active;
        // the step then gives it a frame before it is taken.
        pinza.setActive(true);
        step();
        auto* objeto = pinza.getComponent<encerrado::Objeto>();
        objeto->accion_general();
        step();
        // Handed back so that a test can compare it with what the wallet says is in hand.
        return *objeto;
    }

    // The player `distancia` in front of an element's collider, looking at its middle.
    void mirar(const Elemento& e, float distancia = 0.7f) {
        SceneObject& camara = encerrado::Camara::buscar(engine())->object();
        const platform::Transform& t = e.transform();
        const auto* caja_ = e.object().getComponent<platform::BoxCollider>();
        // A failed assertion returns from mirar alone; the caller carries on, with the player left
        // where it was.
        ASSERT_NE(caja_, nullptr);
        // The collider's centre is local to the element, so it is turned by the element's rotation
        // before being added to its position. Scale is not applied.
        const vec3 punto = t.position() + t.rotation() * caja_->center();
        const vec3 frente = t.forward();
        // The yaw that faces against the element's front: a front of (1, 0, 0) gives atan2(-1, 0),
        // which is -90 degrees.
        const float giro = glm::degrees(std::atan2(-frente.x, -frente.z));
        jugador().transform().setRotation(platform::math::fromEuler(vec3(0, giro, 0)));
        step();
        // Measured after the turn and a frame, because the camera's offset from the player may
        // change as the body turns. Subtracting it below puts the eyes, not the player's origin,
        // at the wanted distance.
        const vec3 ojos = camara.transform().position() - jugador().transform().position();
        jugador().transform().setPosition(punto + frente * distancia - ojos);
        step();
        // Aimed only after the move, since the direction depends on where the camera ends up. The
        // two frames that follow let the game react before a caller reads the view.
        camara.transform().lookAt(punto);
        step(2);
    }
    void pulsar(const Elemento& e) {
        mirar(e);
        pressKey("e");
        step();
    }

    bool verde(int slot) {
        // Compared with the lock's own material reference, so no colour value is read.
        return traba().renderizador_caja->material(slot) == traba().verde.value;
    }
    bool rojo(int slot) { return traba().renderizador_caja->material(slot) == traba().rojo.value; }

    std::vector<platform::AudioRequest> cortes() {
        // Filters by kind and clip, so other sounds requested in the same frames do not upset the
        // counts.
        return pedidos_donde([](const platform::AudioRequest& r) {
            return r.kind == platform::AudioRequest::Kind::OneShot && r.clip == sonido_cortar;
        });
    }

    // Brushes past the fuse box so that its prop falls, and lets it land.
    void tirarLaLata() {
        // The default distance of 0.7 is near enough to bring the prop down; the fuse box test
        // shows that 1.6 is not.
        mirar(caja());
        stepSeconds(1.5);
        ASSERT_TRUE(caja().inestable->caido);
    }
};

TEST_F(ElectricidadEnLaCasa, TheLockStartsRedWithItsWiresWholeAndTheFuseBoxNextToItsProp) {
    // One frame runs before the scene's starting state is read.
    step();
    TrabaElectricidad& t = traba();
    // The lock found by type must be the same object that the scene state holds.
    ASSERT_EQ(&t.object(), encerrado::EstadoEscena::estadoEscena->electricidad.get());
    ASSERT_EQ(t.object().name(), "Traba electrica");
    ASSERT_NE(t.renderizador_caja, nullptr);
    ASSERT_EQ(t.renderizador_caja->materialCount(), 3);
    ASSERT_TRUE(t.caja_de_fusibles && t.rojo && t.verde);
    // Slot 0 is the case and keeps its own material; slots 1 and 2 are the lights.
    EXPECT_EQ(t.renderizador_caja->material(0), t.caja_de_fusibles.value);
    EXPECT_TRUE(rojo(1) && rojo(2));
    ASSERT_NE(t.renderizador_caja->mesh(), nullptr);
    EXPECT_FALSE(t.renderizador_caja->meshIsPlaceholder());
    EXPECT_EQ(t.renderizador_caja->mesh()->submeshes.size(), 3u) << "the case and one slot per light";
    ASSERT_TRUE(t.cable_1 && t.cable_2 && t.cable_cortado_1 && t.cable_cortado_2);
    // Whole wires are checked through the hierarchy, because an inactive parent would hide them
    // too. The cut ones are checked by their own flag, so an inactive parent cannot pass for them
    // being switched off.
    EXPECT_TRUE(t.cable_1->activeInHierarchy() && t.cable_2->activeInHierarchy());
    EXPECT_FALSE(t.cable_cortado_1->activeSelf() || t.cable_cortado_2->activeSelf());

    CajaDeFusibles& c = caja();
    EXPECT_EQ(c.traba_electricidad.get(), &t);
    ASSERT_NE(c.inestable, nullptr);
    EXPECT_EQ(c.inestable->object().name(), "Lata inestable");
    EXPECT_FALSE(c.inestable->caido);
    ASSERT_NE(c.inestable->cuerpo_rigido, nullptr);
    EXPECT_TRUE(c.inestable->cuerpo_rigido->isKinematic()) << "it rests until the player brushes past";
    for (platform::Animator* a : {c.animador.get(), cortador().animador.get()}) {
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->hasState(CajaDeFusibles::estado_cortar));
    }
    // Both in the basement, below the ground floor.
    EXPECT_LT(c.transform().position().y, -1);
    EXPECT_LT(cortador().transform().position().y, -1);
}

// One run of the test below. The name also becomes the test's suffix, so it must keep to
// characters that GoogleTest accepts there.
struct Orden {
    const char* nombre;
    bool fusibles_primero;
};
// Lets GoogleTest print the parameter by name in its messages.
std::ostream& operator<<(std::ostream& out, const Orden& o) { return out << o.nombre; }

class CortesEnOrden : public ElectricidadEnLaCasa, public testing::WithParamInterface<Orden> {};

TEST_P(CortesEnOrden, TwoCutsWithThePliersUndoTheLockOnce) {
    ojosAbiertos();
    encerrado::Objeto& pinza = tomarPinza();
    ASSERT_EQ(encerrado::Cartera::actual()->objeto_en_mano.get(), &pinza);
    // Done in both orders, because the fuse box offers no cut until the prop is down, whether it
    // comes first or second.
    tirarLaLata();
    // Later counts are relative to this, so the door may start with any number of locks undone.
    const int antes = puerta().trabas_desbloqueadas;

    struct Corte {
        Elemento* elemento;
        int luz;
        const char* que;
    };
    Corte fusibles{&caja(), TrabaElectricidad::slot_fusibles, "fuse box"};
    Corte cables{&traba(), TrabaElectricidad::slot_cables, "wires"};
    // The trailing underscore keeps the array from hiding the cortes() method, which the loop
    // calls.
    const Corte cortes_[] = {GetParam().fusibles_primero ? fusibles : cables,
                             GetParam().fusibles_primero ? cables : fusibles};
    for (int i = 0; i < 2; ++i) {
        const Corte& c = cortes_[i];
        SCOPED_TRACE(c.que);
        mirar(*c.elemento);
        EXPECT_EQ(vista().obtener_elemento(), icono_cortar) << "offered with the pliers";
        // Cleared after aiming and just before the press, so the single cut expected below belongs
        // to this key press.
        olvidar_sonidos();
        pressKey("e");
        step();
        EXPECT_TRUE(verde(c.luz));
        const int otra = c.luz == TrabaElectricidad::slot_fusibles ? TrabaElectricidad::slot_cables
                                                                    : TrabaElectricidad::slot_fusibles;
        // The light of the other cut keeps what it had.
        EXPECT_EQ(verde(otra), i == 1);
        EXPECT_EQ(traba().renderizador_caja->material(0), traba().caja_de_fusibles.value);
        // With antes at 0, the count stays 0 after the first cut and becomes 1 after the second.
        EXPECT_EQ(puerta().trabas_desbloqueadas, antes + i) << "only the second cut counts";
        const auto sonidos = cortes();
        ASSERT_EQ(sonidos.size(), 1u);
        EXPECT_FLOAT_EQ(sonidos[0].volume, 0.3f);
        EXPECT_LT(glm::distance(sonidos[0].point, c.elemento->transform().position()), 1e-4f);
        EXPECT_EQ(encerrado::Cartera::actual()->objeto_en_mano.get(), &pinza) << "the pliers are not used up";
        // The offered action is read a frame after the cut, once the element has had another
        // update.
        step();
        EXPECT_EQ(c.elemento->accion, Elemento::Accion::SinAccion) << "once cut, nothing more";
    }
    EXPECT_TRUE(traba().cortado_1 && traba().cortado_2);
    EXPECT_FALSE(traba().cable_1->activeSelf() || traba().cable_2->activeSelf());
    EXPECT_TRUE(traba().cable_cortado_1->activeInHierarchy() && traba().cable_cortado_2->activeInHierarchy());

    // Pressing at both again, and the lock's own cuts called again, change nothing.
    olvidar_sonidos();
    // The key goes through the player's view, while the calls after it skip the view and reach the
    // elements directly. Both routes must leave the state alone.
    for (Elemento* e : {static_cast<Elemento*>(&caja()), static_cast<Elemento*>(&traba())}) pulsar(*e);
    caja().accion_general();
    traba().accion_general();
    traba().Cortar1();
    traba().Cortar2();
    EXPECT_EQ(puerta().trabas_desbloqueadas, antes + 1);
    // The log is not cleared between the presses and the direct calls, so this covers them all.
    EXPECT_TRUE(cortes().empty());
    EXPECT_TRUE(verde(1) && verde(2));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, CortesEnOrden,
                         testing::Values(Orden{"FuseBoxFirst", true}, Orden{"WiresFirst", false}),
                         [](const testing::TestParamInfo<Orden>& i) { return std::string(i.param.nombre); });

TEST_F(ElectricidadEnLaCasa, TheFuseBoxOffersNothingUntilItsPropHasFallen) {
    ojosAbiertos();
    tomarPinza();
    const encerrado::Inestable& lata = *caja().inestable;
    // A copy of the starting position, since the prop itself is about to move.
    const vec3 donde = lata.transform().position();
    // Seen from beyond the prop's reach, with the pliers in hand.
    mirar(caja(), 1.6f);
    // Waiting here shows that time alone does not bring the prop down at this distance.
    stepSeconds(1);
    EXPECT_FALSE(lata.caido);
    EXPECT_EQ(caja().accion, Elemento::Accion::SinAccion);
    // The view gives -1 when it has no action to offer.
    EXPECT_EQ(vista().obtener_elemento(), -1);
    pressKey("e");
    step();
    EXPECT_FALSE(caja().accionado);
    EXPECT_TRUE(rojo(TrabaElectricidad::slot_fusibles));

    // Closer, the prop falls to the floor, and then the box can be cut.
    mirar(caja());
    // Already true after the frames that mirar steps; the wait that follows is for the fall
    // itself.
    EXPECT_TRUE(lata.caido);
    stepSeconds(1.5);
    EXPECT_LT(lata.transform().position().y, donde.y - 1) << "it lies on the floor";
    mirar(caja());
    EXPECT_EQ(caja().accion, Elemento::Accion::Cortar);
    EXPECT_EQ(vista().obtener_elemento(), icono_cortar);
    pressKey("e");
    step();
    EXPECT_TRUE(caja().accionado);
    EXPECT_TRUE(verde(TrabaElectricidad::slot_fusibles));
    EXPECT_EQ(caja().animador->currentState(), CajaDeFusibles::estado_cortar);
    // The switch ends turned down, out of its resting pose.
    stepSeconds(1);
    const platform::Transform* palanca = caja().transform().find("Palanca");
    ASSERT_NE(palanca, nullptr);
    // A unit quaternion's w is the cosine of half its angle, so |w| = 0.5 means 120 degrees and a
    // smaller |w| means more. The absolute value is taken because q and -q are the same turn, and
    // min keeps rounding above 1 out of acos.
    EXPECT_GT(glm::degrees(2 * std::acos(std::min(1.0f, std::abs(palanca->localRotation().w)))), 120.0f);
}

TEST_F(ElectricidadEnLaCasa, WithoutThePliersNothingIsOffered) {
    ojosAbiertos();
    // With the prop already down, the missing pliers are what keeps the fuse box from being
    // offered.
    tirarLaLata();
    for (Elemento* e : {static_cast<Elemento*>(&caja()), static_cast<Elemento*>(&traba()),
                        static_cast<Elemento*>(&cortador())}) {
        SCOPED_TRACE(e->object().name());
        pulsar(*e);
        EXPECT_EQ(e->accion, Elemento::Accion::SinAccion);
    }
    EXPECT_FALSE(caja().accionado || traba().accionado || cortador().accionado);
    EXPECT_TRUE(rojo(1) && rojo(2));
}

TEST_F(ElectricidadEnLaCasa, ThePowerCutterSwitchesTheCrawlHoleOffAndThenOffersNothing) {
    // The hole the cutter names, or one of this test's own while the house has none.
    CortadorDeElectricidad& c = cortador();
    // Created only when the reference is null, so a hole set in the scene is the one tested.
    if (!c.pasadiso) c.pasadiso = engine().createObject("Pasadiso de la prueba").addComponent<encerrado::Pasadiso>();
    encerrado::Pasadiso& hueco = *c.pasadiso;
    // The power has to be on at the start, or finding it off later would prove nothing.
    ASSERT_TRUE(hueco.con_electricidad);
    ojosAbiertos();
    mirar(c);
    EXPECT_EQ(vista().obtener_elemento(), -1) << "nothing without the pliers";
    tomarPinza();
    // The same aim as before, now with the pliers in hand, so the change in what is offered comes
    // from them.
    mirar(c);
    EXPECT_EQ(vista().obtener_elemento(), icono_cortar);
    olvidar_sonidos();
    pressKey("e");
    step();
    EXPECT_FALSE(hueco.con_electricidad);
    EXPECT_TRUE(c.accionado);
    EXPECT_EQ(c.animador->currentState(), CortadorDeElectricidad::estado_cortar);
    EXPECT_TRUE(cortes().empty()) << "it makes no sound of its own";
    step();
    EXPECT_EQ(c.accion, Elemento::Accion::SinAccion);
    EXPECT_EQ(vista().obtener_elemento(), -1);
    // Power back on by hand: a second press, or a call, does not cut again.
    hueco.con_electricidad = true;
    pressKey("e");
    step();
    // Calls the action directly, so the cutter itself has to refuse, whatever the view offers.
    c.accion_general();
    EXPECT_TRUE(hueco.con_electricidad);
}

}  // namespace
