// The followers: Copiar follows a target after everything else has moved,
// Posicionar snaps onto one on an event, SeguirCharacter eases between the
// standing and the crouching height, Guardado puts its object in place.
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "interface/effects/SeguirCharacter.h"
#include "platform/physics/FirstPersonController.h"
#include "tests/interface/effects/EscenaAnimada.h"

using encerrado::SeguirCharacter;
using platform::quat;
using platform::vec3;
namespace math = platform::math;

namespace pruebas_efectos {
namespace {

// Degrees between two rotations.
float grados(const quat& a, const quat& b) {
    // The absolute value is needed because q and -q are the same rotation; without it, equal poses
    // could read as 360 degrees apart. The cap at 1 keeps rounding from pushing acos out of its
    // domain into NaN. The dot product is the cosine of half the angle, hence the doubling on
    // return.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(d));
}

// Writes a vector as a JSON array, so the scene texts below are built from the same constants the
// checks compare against.
std::string v(const vec3& p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
}

// The target's pose shares no coordinate with the follower's start at (6, 0, 0) except z-free
// height changes aside, so a copied position cannot be mistaken for an untouched one.
const vec3 posicionObjetivo{0, 2, 3};
const vec3 giroObjetivo{0, 90, 0};
// Padre stands at x = 5 and Seguidor at local x = 1, so leaving the parent must keep the world x
// at 6.
const vec3 posicionInicial{6, 0, 0};  // the follower's world position, under its parent

class Seguidores : public EscenaAnimada {
protected:
    platform::Transform& t(const std::string& nombre) { return find(nombre)->transform(); }
    quat rotacionObjetivo() const { return math::fromEuler(giroObjetivo); }
};

struct CasoCopiar {
    const char* nombre;
    bool posicion;
    bool rotacion;
    // The share of the turn made in a frame is suavidad * dt, at most 1. With 2 and 0.1 s that is
    // 0.2, so 18 of the 90 degrees are turned and 72 are left; with 10 and 0.1 s it is 1 and
    // nothing is left.
    float suavidad;
    double dt;
    vec3 donde;         // the follower's world position after the frame
    float falta_girar;  // degrees left between its rotation and the target's
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const CasoCopiar& c, std::ostream* os) { *os << c.nombre; }
};

class CopiarModos : public Seguidores, public testing::WithParamInterface<CasoCopiar> {};

TEST_P(CopiarModos, LeavesItsParentThenFollowsWhatItsFlagsSay) {
    const CasoCopiar& c = GetParam();
    loadScene(R"({"objects": [
        {"name": "Padre", "position": [5, 0, 0], "children": [
          {"name": "Seguidor", "position": [1, 0, 0], "components": [{"type": "Copiar", "objetivo": "/Objetivo",
            "copiar_posicion": )" + std::string(c.posicion ? "true" : "false") + R"(,
            "copiar_rotacion": )" + (c.rotacion ? "true" : "false") + R"(,
            "suavidad_rotacion": )" + std::to_string(c.suavidad) + "}]}]},"
              R"({"name": "Objetivo", "position": )" + v(posicionObjetivo) + R"(, "rotation": )" + v(giroObjetivo) +
              "}]}");
    // One frame must cover both the leaving of the parent and the first copy, since the expected
    // angles count a single smoothing step.
    step(1, c.dt);
    EXPECT_EQ(t("Seguidor").parent(), nullptr) << "a root object from its first run";
    EXPECT_LT(glm::distance(t("Seguidor").position(), c.donde), 1e-4f);
    EXPECT_NEAR(grados(t("Seguidor").rotation(), rotacionObjetivo()), c.falta_girar, 0.05f);
    // Leaving its parent for good: the parent's moves no longer carry it.
    const vec3 aqui = t("Seguidor").position();
    // Had the follower stayed a child, this would carry it 25 units along x.
    t("Padre").setPosition({-20, 0, 0});
    step(1, c.dt);
    // With the position copied, the follower is put on the target again in each frame, which would
    // hide a parent still carrying it. Only the cases that leave the position alone can show that.
    if (!c.posicion) {
        EXPECT_LT(glm::distance(t("Seguidor").position(), aqui), 1e-4f);
    }
}

// At 60 frames a second the default smoothing covers a sixth of the turn
// (90 degrees leave 75); a frame of 0.1 s or more covers all of it.
INSTANTIATE_TEST_SUITE_P(
    Casos, CopiarModos,
    testing::Values(CasoCopiar{"SoloPosicion", true, false, 10, 1.0 / 60, posicionObjetivo, 90},
                    CasoCopiar{"SoloRotacion", false, true, 10, 1.0 / 60, posicionInicial, 75},
                    CasoCopiar{"AmbasConFrameLargo", true, true, 10, 0.1, posicionObjetivo, 0},
                    CasoCopiar{"SuavidadDeLosDisenadores", false, true, 2, 0.1, posicionInicial, 72},
                    CasoCopiar{"Ninguna", false, false, 10, 0.1, posicionInicial, 90}),
    [](const testing::TestParamInfo<CasoCopiar>& p) { return std::string(p.param.nombre); });

// The target's clip moves it 10 units in a second, so at 0.1 s a frame a follower using the
// previous frame's pose would trail by about one unit, far beyond the tolerance.
TEST_F(Seguidores, CopiarUsesThePoseTheTargetTookThisFrameAndOutlivesIt) {
    // The target is animated: it moves in the frame's animation step, before the follower.
    animacion("objetivo", R"({"length": 1, "tracks": [{"path": "", "property": "position",
        "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [10, 0, 0]}]}]})");
    loadScene(R"({"objects": [
        {"name": "Objetivo", "components": [{"type": "Animator", "controller": "pruebas/objetivo.controller.json"}]},
        {"name": "Seguidor", "components": [{"type": "Copiar", "objetivo": "/Objetivo", "copiar_posicion": true,
          "copiar_rotacion": true}]}]})");
    for (int i = 0; i < 5; ++i) {
        step(1, 0.1);
        EXPECT_LT(glm::distance(t("Seguidor").position(), t("Objetivo").position()), 1e-5f) << "frame " << i;
    }
    const vec3 ultima = t("Seguidor").position();
    // Guards the comparisons above: if the animation had not played, both objects would sit at the
    // origin and agree without anything being followed.
    ASSERT_GT(ultima.x, 4);

    engine().destroy(*find("Objetivo"));
    step(3, 0.1);
    // Confirms the target is really gone, so that the position check after it speaks of a follower
    // without one.
    EXPECT_EQ(find("Objetivo"), nullptr);
    EXPECT_LT(glm::distance(t("Seguidor").position(), ultima), 1e-5f) << "stays where its target was last";
}

struct CasoPosicionar {
    const char* nombre;
    bool posicion;
    bool rotacion;
    friend void PrintTo(const CasoPosicionar& c, std::ostream* os) { *os << c.nombre; }
};

class PosicionarModos : public Seguidores, public testing::WithParamInterface<CasoPosicionar> {};

TEST_P(PosicionarModos, SnapsOntoTheTargetOnItsEventOnly) {
    const CasoPosicionar& c = GetParam();
    // The clip has an event but no tracks, so the Animator itself moves nothing and a change of
    // pose can only come from the call to Copiar.
    animacion("posicionar", R"({"length": 1, "events": [{"t": 0.5, "method": "Copiar"}]})");
    loadScene(R"({"objects": [
        {"name": "Padre", "position": [5, 0, 0], "rotation": [0, 30, 0], "children": [
          {"name": "Colocado", "position": [1, 0, 0], "components": [
            {"type": "Animator", "controller": "pruebas/posicionar.controller.json"},
            {"type": "Posicionar", "objetivo": "/Objetivo",
             "copiarPosicion": )" + std::string(c.posicion ? "true" : "false") + R"(,
             "copiarRotacion": )" + (c.rotacion ? "true" : "false") + R"(}]}]},
        {"name": "Objetivo", "position": )" + v(posicionObjetivo) + R"(, "rotation": )" + v(giroObjetivo) + "}]}");
    // Read from the scene rather than written out, because the parent's 30 degree turn makes the
    // world pose differ from the local one. The same turn would expose a target pose written as a
    // local pose.
    const vec3 desde = t("Colocado").position();
    const quat giroDesde = t("Colocado").rotation();
    hasta(0.4);
    EXPECT_LT(glm::distance(t("Colocado").position(), desde), 1e-5f) << "nothing before the event";
    // The checks at 0.4 and 0.6 bracket the event at 0.5, with room for the frame it falls in.
    hasta(0.6);
    EXPECT_LT(glm::distance(t("Colocado").position(), c.posicion ? posicionObjetivo : desde), 1e-4f);
    EXPECT_LT(grados(t("Colocado").rotation(), c.rotacion ? rotacionObjetivo() : giroDesde), 0.05f);
    EXPECT_EQ(t("Colocado").parent(), &t("Padre")) << "it keeps its parent";
    // The target then moves away: a snap, not a follow.
    t("Objetivo").setPosition({9, 9, 9});
    hasta(1.5);
    EXPECT_LT(glm::distance(t("Colocado").position(), c.posicion ? posicionObjetivo : desde), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Casos, PosicionarModos,
                         testing::Values(CasoPosicionar{"Ninguno", false, false},
                                         CasoPosicionar{"Posicion", true, false},
                                         CasoPosicionar{"Rotacion", false, true},
                                         CasoPosicionar{"Ambos", true, true}),
                         [](const testing::TestParamInfo<CasoPosicionar>& p) { return std::string(p.param.nombre); });

// The target is there for the first frame and destroyed well before the event at 0.5, so the call
// arrives when there is nothing left to copy. The object must stay at its start, not go to (4, 4,
// 4).
TEST_F(Seguidores, PosicionarWithItsTargetDestroyedDoesNothing) {
    animacion("posicionar", R"({"length": 1, "events": [{"t": 0.5, "method": "Copiar"}]})");
    loadScene(R"({"objects": [
        {"name": "Colocado", "position": [1, 0, 0], "components": [
          {"type": "Animator", "controller": "pruebas/posicionar.controller.json"},
          {"type": "Posicionar", "objetivo": "/Objetivo", "copiarPosicion": true, "copiarRotacion": true}]},
        {"name": "Objetivo", "position": [4, 4, 4]}]})");
    step(1, 0.1);
    engine().destroy(*find("Objetivo"));
    hasta(1.0);
    EXPECT_LT(glm::distance(t("Colocado").position(), vec3(1, 0, 0)), 1e-5f);
}

class SeguirCharacterAltura : public Seguidores {
protected:
    // The eyes start at the standing height, so no easing is under way when a test begins; the
    // five frames let the components start and the controller settle.
    SeguirCharacterAltura() {
        loadScene(R"({"objects": [
            {"name": "Suelo", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
            {"name": "Jugador", "position": [0, 1, 0], "components": [{"type": "FirstPersonController"}],
             "children": [{"name": "Ojos", "position": [0, 0.65, 0],
                           "components": [{"type": "SeguirCharacter"}]}]}]})");
        step(5, 1.0 / 60);
    }
    // The local height, so that the player's own vertical movement does not enter the measurement.
    float altura() { return t("Ojos").localPosition().y; }
    platform::FirstPersonController& controlador() { return *component<platform::FirstPersonController>("Jugador"); }
};

TEST_F(SeguirCharacterAltura, CoversASixthOfTheWayEachFrameAtSixtyFramesASecond) {
    EXPECT_NEAR(altura(), 0.65f, 1e-5f) << "standing";
    controlador().setCrouching(true);
    step(1, 1.0 / 60);
    // The two heights are 0.65 and 0.05, so the whole way is 0.6 and the first frame takes 0.1 of
    // it, down to 0.55.
    EXPECT_NEAR(altura(), 0.65f - 0.6f / 6, 1e-4f);
    step(1, 1.0 / 60);
    // Each frame takes a sixth of what is left, not of the whole way: after two, (5/6)^2 = 25/36
    // of 0.6 remains, a height of about 0.467.
    EXPECT_NEAR(altura(), 0.05f + 0.6f * (25.0f / 36), 1e-4f);
    step(120, 1.0 / 60);
    EXPECT_NEAR(altura(), 0.05f, 1e-4f) << "crouching";

    controlador().setCrouching(false);
    step(1, 1.0 / 60);
    EXPECT_NEAR(altura(), 0.05f + 0.6f / 6, 1e-4f) << "and back up";
    // At 0.2 s the share would come to 2; it has to stop at 1, or the eyes would shoot past the
    // standing height.
    step(1, 0.2);
    EXPECT_NEAR(altura(), 0.65f, 1e-5f) << "a long frame lands on the height";
}

TEST_F(SeguirCharacterAltura, TurnsAndShortensTheOffsetTowardTheHeightSpherically) {
    // Off the vertical, the offset's angle to the target and its length each
    // cover a sixth of their way per frame at 60 frames a second.
    const vec3 desde{0.3f, 0.65f, -0.2f};
    // The fixture leaves the player standing, so the eyes ease toward this point straight above
    // the player's origin.
    const vec3 destino{0, SeguirCharacter::altura_de_pie, 0};
    auto angulo = [&](const vec3& p) { return std::acos(glm::dot(glm::normalize(p), glm::normalize(destino))); };
    t("Ojos").setLocalPosition(desde);
    step(1, 1.0 / 60);
    const vec3 p = t("Ojos").localPosition();
    // The length goes from about 0.743 to 0.728. A straight-line blend would cut the corner and
    // give about 0.716, which this tolerance tells apart.
    EXPECT_NEAR(glm::length(p), glm::length(desde) + (0.65f - glm::length(desde)) / 6, 1e-4f);
    // The angle from the vertical falls from about 29.0 degrees to 24.2; the lambda gives radians,
    // but the ratio is the same.
    EXPECT_NEAR(angulo(p), angulo(desde) * 5 / 6, 1e-4f);
    // The turn stays in the vertical plane through the starting offset, so x / z keeps its value
    // of -1.5.
    EXPECT_NEAR(p.x / p.z, desde.x / desde.z, 1e-4f) << "x and z move toward 0 together";
    step(120, 1.0 / 60);
    EXPECT_LT(glm::distance(t("Ojos").localPosition(), destino), 1e-4f);
}

TEST_F(Seguidores, SeguirCharacterWithoutAControllerKeepsTheStandingHeight) {
    // Starting at the crouching height makes the test meaningful: from 0.65, a component that did
    // nothing would pass too.
    loadScene(R"({"objects": [
        {"name": "Ojos", "position": [0, 0.05, 0], "components": [{"type": "SeguirCharacter"}]}]})");
    EXPECT_EQ(log().count("no first-person controller"), 1);
    step(120, 1.0 / 60);
    EXPECT_NEAR(t("Ojos").localPosition().y, 0.65f, 1e-4f);
}

TEST_F(Seguidores, GuardadoPutsItsObjectInPlaceWhenCreated) {
    // No frame is stepped before the checks, so the placing must be complete when the scene has
    // loaded.
    loadScene(R"({"objects": [
        {"name": "Estante", "position": [2, 1, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        {"name": "Caja", "children": [
          {"name": "Guardada", "position": [7, 7, 7], "components": [
            {"type": "Guardado", "padre": "/Estante", "posicion_local": [0, 0.5, 1], "rotacion_local": [0, 45, 0]}]},
          {"name": "Suelta", "position": [7, 7, 7], "components": [
            {"type": "Guardado", "posicion_local": [1, 2, 3], "rotacion_local": [10, 0, 0]}]}]}]})");
    EXPECT_EQ(t("Guardada").parent(), &t("Estante"));
    EXPECT_LT(glm::distance(t("Guardada").localPosition(), vec3(0, 0.5f, 1)), 1e-5f);
    EXPECT_LT(grados(t("Guardada").localRotation(), math::fromEuler({0, 45, 0})), 0.05f);
    // The shelf's scale doubles the offset to (0, 1, 2) and its rotation then turns it, so this
    // fails if the local position is taken as a world one.
    EXPECT_LT(glm::distance(t("Guardada").position(), t("Estante").transformPoint({0, 0.5f, 1})), 1e-4f);

    // Suelta names no parent, yet it was loaded under Caja: it must be detached, after which its
    // local pose is also its world pose.
    EXPECT_EQ(t("Suelta").parent(), nullptr) << "no parent: a root object";
    EXPECT_LT(glm::distance(t("Suelta").position(), vec3(1, 2, 3)), 1e-5f);
    EXPECT_LT(grados(t("Suelta").rotation(), math::fromEuler({10, 0, 0})), 0.05f);

    // Once: its object can be moved afterwards.
    t("Guardada").setLocalPosition({3, 3, 3});
    // Ten frames give the component the chance to put the object back, which it must not do.
    step(10);
    EXPECT_LT(glm::distance(t("Guardada").localPosition(), vec3(3, 3, 3)), 1e-5f);
}

}  // namespace
}  // namespace pruebas_efectos
