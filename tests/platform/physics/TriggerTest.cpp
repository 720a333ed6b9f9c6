// Trigger enter, stay and exit on exact shapes, silent ends, and contact
// begins between solids.
#include <gtest/gtest.h>

#include "platform/core/ComponentClass.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/platform/physics/PhysicsFixture.h"

using platform::vec3;
using testing_support::journal;

namespace physics_tests {
namespace {

// Pairs are collected only for colliders whose objects hold a class with a
// hook of its own: a hook kept out of reach, or one inherited from a class
// between it and Component, counts; frame hooks do not.
class HearsPrivately : public platform::Component {
    void onContactBegin(const platform::Contact&) override {}
};
class HearsThroughItsBase : public PhysicsProbe {};
class HearsNothing : public platform::Component {
protected:
    void onFrame() override {}
};
static_assert(platform::overridesPhysicsHooks<HearsPrivately>());
static_assert(platform::overridesPhysicsHooks<HearsThroughItsBase>());
static_assert(platform::overridesPhysicsHooks<PhysicsProbe>());
static_assert(!platform::overridesPhysicsHooks<HearsNothing>());
static_assert(!platform::overridesPhysicsHooks<platform::RigidBody>());
static_assert(!platform::overridesPhysicsHooks<platform::Component>());

// Two trigger volumes on one object, one enabled at a time: the first stay
// in the wide one makes way for the narrow one, and leaving that brings the
// wide one back for good.
class VolumeSwap : public platform::Component {
public:
    void onTriggerStay(platform::Collider&) override {
        if (!swapped_) enableSecond(true);
        swapped_ = true;
    }
    void onTriggerExit(platform::Collider&) override { enableSecond(false); }

private:
    void enableSecond(bool second) {
        auto volumes = object().getComponents<platform::Collider>();
        volumes[0]->setEnabled(!second);
        volumes[1]->setEnabled(second);
    }
    bool swapped_ = false;
};

class Triggers : public PhysicsFixture {
protected:
    Triggers() { platform::ClassRegistry::global().add<VolumeSwap>("VolumeSwap"); }
};

// A trigger zone at the origin and a box that crosses it along x at 3 m/s.
std::string crossing(const std::string& boxComponents, const std::string& zoneShape = R"("type": "BoxCollider", "size": [2, 2, 2])") {
    return R"({"objects": [
      {"name": "Zona", "layer": "Disparador", "components": [{)" + zoneShape + R"(, "isTrigger": true},
                                                            {"type": "PhysicsProbe", "label": "zona"}]},
      {"name": "Caja", "layer": "Elemento", "position": [-3, 0, 0], "components": [)" + boxComponents + R"(,
        {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "PhysicsProbe", "label": "caja"}]}
    ]})";
}

// Enter once, then stay at every step from the entering one on, then exit once.
void expectOneVisit(const std::string& label, int minimumStays) {
    const auto enters = PhysicsFixture::stepsOf(label, "enter");
    const auto stays = PhysicsFixture::stepsOf(label, "stay");
    const auto exits = PhysicsFixture::stepsOf(label, "exit");
    ASSERT_EQ(enters.size(), 1u) << label;
    ASSERT_EQ(exits.size(), 1u) << label;
    ASSERT_GE(static_cast<int>(stays.size()), minimumStays) << label;
    EXPECT_EQ(stays.front(), enters.front()) << label;
    for (size_t i = 1; i < stays.size(); ++i) EXPECT_EQ(stays[i], stays[i - 1] + 1) << label << " missed a step";
    EXPECT_EQ(exits.front(), stays.back() + 1) << label;
}

TEST_F(Triggers, EnterStayAtEveryStepAndExitForEveryKindOfMover) {
    struct Case {
        const char* name;
        std::string components;
    };
    const Case cases[] = {
        {"a collider moved by its transform", R"({"type": "Mover", "velocity": [3, 0, 0]})"},
        {"a kinematic body", R"({"type": "Mover", "velocity": [3, 0, 0]}, {"type": "RigidBody", "isKinematic": true})"},
        {"a dynamic body", R"({"type": "RigidBody", "useGravity": false, "velocity": [3, 0, 0]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        loadScene(crossing(c.components));
        stepSeconds(2.2);
        // The box overlaps the zone over 2.5 m, some 41 steps at 6 cm a step.
        expectOneVisit("zona", 38);
        expectOneVisit("caja", 38);
        EXPECT_EQ(calls("zona").front(), "zona.enter(Caja)");
        EXPECT_EQ(calls("caja").front(), "caja.enter(Zona)");
        EXPECT_GT(find("Caja")->transform().position().x, 2);
    }
}

TEST_F(Triggers, UseTheExactShapesNotTheirBounds) {
    // A sphere zone of radius 1: the box passing 0.9 m off its centre along
    // a diagonal line stays inside its bounding box but never meets it.
    loadScene(R"({"objects": [
      {"name": "Zona", "components": [{"type": "SphereCollider", "radius": 1, "isTrigger": true},
                                      {"type": "PhysicsProbe", "label": "zona"}]},
      {"name": "Caja", "position": [-3, 0.95, 0.95], "components": [{"type": "Mover", "velocity": [3, 0, 0]},
        {"type": "SphereCollider", "radius": 0.1}, {"type": "PhysicsProbe", "label": "caja"}]},
      {"name": "Bola", "position": [-3, 0.5, 0.5], "components": [{"type": "Mover", "velocity": [3, 0, 0]},
        {"type": "SphereCollider", "radius": 0.1}]}
    ]})");
    stepSeconds(2);
    EXPECT_TRUE(calls("caja").empty());
    const auto zone = calls("zona");
    ASSERT_FALSE(zone.empty());
    EXPECT_EQ(zone.front(), "zona.enter(Bola)");
    EXPECT_EQ(std::count(zone.begin(), zone.end(), "zona.enter(Caja)"), 0);
}

TEST_F(Triggers, CountStaticCollidersAndTheirFirstStep) {
    // A static box inside a static zone from the start, and a zone moved
    // onto a static box later.
    loadScene(R"({"objects": [
      {"name": "Zona", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                      {"type": "PhysicsProbe", "label": "zona"}]},
      {"name": "Caja", "position": [0.5, 0, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
      {"name": "Otra", "position": [10, 0, 0], "components": [{"type": "BoxCollider"}]},
      {"name": "Sensor", "position": [6, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true},
                                                               {"type": "PhysicsProbe", "label": "sensor"}]}
    ]})");
    step(1);
    ASSERT_EQ(calls("zona"), (std::vector<std::string>{"zona.enter(Caja)", "zona.stay(Caja)"}));
    step(2);
    EXPECT_TRUE(calls("sensor").empty());
    find("Sensor")->transform().setPosition(vec3(10.2f, 0, 0));
    step(1);
    EXPECT_EQ(calls("sensor"), (std::vector<std::string>{"sensor.enter(Otra)", "sensor.stay(Otra)"}));
}

TEST_F(Triggers, EndSilentlyWhenAColliderLeavesAndEnterAgainWhenItComesBack) {
    struct Case {
        const char* name;
        std::function<void(platform::SceneObject&, bool)> setPresent;
    };
    const Case cases[] = {
        {"disabling the collider",
         [](platform::SceneObject& o, bool on) { o.getComponent<platform::Collider>()->setEnabled(on); }},
        {"hiding its object", [](platform::SceneObject& o, bool on) { o.setActive(on); }},
        {"hiding its parent",
         [](platform::SceneObject& o, bool on) { o.transform().parent()->object().setActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        loadScene(R"({"objects": [
          {"name": "Zona", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                          {"type": "PhysicsProbe", "label": "zona"}]},
          {"name": "Padre", "children": [{"name": "Caja", "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]}
        ]})");
        step(3);
        auto* box = find("Caja");
        c.setPresent(*box, false);
        journal().clear();
        step(5);
        EXPECT_TRUE(calls("zona").empty()) << "no exit, no stay";
        c.setPresent(*box, true);
        step(2);
        EXPECT_EQ(calls("zona"), (std::vector<std::string>{"zona.enter(Caja)", "zona.stay(Caja)", "zona.stay(Caja)"}));
        // The zone itself leaving ends it silently as well.
        journal().clear();
        find("Zona")->getComponent<platform::Collider>()->setEnabled(false);
        step(3);
        EXPECT_TRUE(calls("zona").empty());
    }
}

TEST_F(Triggers, LetHandlersChangeTheWorld) {
    struct Case {
        const char* option;
        bool boxRemains;
    };
    const Case cases[] = {{"disableOtherOnEnter", true},
                          {"hideOtherOnEnter", true},
                          {"destroyOtherOnEnter", false},
                          {"destroySelfOnEnter", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        journal().clear();
        loadScene(R"({"objects": [
          {"name": "Zona", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                          {"type": "PhysicsProbe", "label": "zona", ")" + std::string(c.option) + R"(": true}]},
          {"name": "Caja", "position": [-2, 0, 0], "components": [{"type": "Mover", "velocity": [3, 0, 0]},
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "PhysicsProbe", "label": "caja"}]}
        ]})");
        stepSeconds(1);
        // The zone's enter was the last call of the pair: the box's side and
        // every stay were skipped once one side had gone.
        EXPECT_EQ(calls("zona"), (std::vector<std::string>{"zona.enter(Caja)"}));
        EXPECT_TRUE(calls("caja").empty());
        EXPECT_EQ(find("Caja") != nullptr, c.boxRemains);
    }
}

TEST_F(Triggers, NeverMeetTheirOwnObjectOrBody) {
    // The enemy: a body with a solid box, a trigger volume on the same
    // object and a vision volume on a child; a door in reach of the volume.
    loadScene(R"({"objects": [
      {"name": "Enemigo", "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"},
                                         {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                         {"type": "PhysicsProbe", "label": "enemigo"}],
       "children": [{"name": "Vista", "components": [{"type": "SphereCollider", "radius": 1.5, "isTrigger": true},
                                                     {"type": "PhysicsProbe", "label": "vista"}]}]},
      {"name": "Puerta", "tag": "Puerta", "position": [0.8, 0, 0], "components": [{"type": "BoxCollider", "size": [0.1, 2, 1]}]}
    ]})");
    step(2);
    EXPECT_EQ(calls("enemigo"), (std::vector<std::string>{"enemigo.enter(Puerta)", "enemigo.stay(Puerta)",
                                                          "enemigo.stay(Puerta)"}));
    EXPECT_EQ(calls("vista"), (std::vector<std::string>{"vista.enter(Puerta)", "vista.stay(Puerta)", "vista.stay(Puerta)"}));
}

TEST_F(Triggers, HandlersMaySwapVolumesWithoutSpuriousCalls) {
    loadScene(R"({"objects": [
      {"name": "Vista", "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true},
                                       {"type": "SphereCollider", "radius": 1, "isTrigger": true, "enabled": false},
                                       {"type": "VolumeSwap"}]},
      {"name": "Jugador", "position": [-3, 0, 0], "components": [{"type": "Mover", "velocity": [2, 0, 0]},
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}, {"type": "PhysicsProbe", "label": "jugador"}]}
    ]})");
    stepSeconds(3);
    // Into the wide volume; its first stay (the volume's side goes first, it
    // came first) swaps it for the narrow one, which the player enters with
    // no exit from the wide one: disabled, it ended silently, and the
    // player's own stay of that step was skipped. Out of the narrow one
    // (the player's side first now), the wide one comes back around it.
    const auto enters = stepsOf("jugador", "enter"), stays = stepsOf("jugador", "stay"), exits = stepsOf("jugador", "exit");
    ASSERT_EQ(enters.size(), 3u);
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(calls("jugador")[1], "jugador.enter(Vista)");
    EXPECT_EQ(stays.front(), enters[1]);
    EXPECT_LT(enters[1], exits[0]);
    EXPECT_EQ(enters[2], exits[0] + 1);
    // The narrow volume held it from x = -1.1 to 1.1, the wide one from there to 2.1.
    EXPECT_NEAR((exits[0] - enters[1]) * 0.04f, 2.2f, 0.1f);
    EXPECT_NEAR((exits[1] - enters[2]) * 0.04f, 1.0f, 0.15f);
    auto volumes = find("Vista")->getComponents<platform::Collider>();
    EXPECT_TRUE(volumes[0]->enabled());
    EXPECT_FALSE(volumes[1]->enabled());
}

TEST_F(Triggers, ReactToTheLayerMatrix) {
    platform::LayerMatrix matrix = world().layerMatrix();
    matrix.setCollides(layer("Disparador"), layer("Hueso"), false);
    world().setLayerMatrix(matrix);
    loadScene(R"({"objects": [
      {"name": "Zona", "layer": "Disparador", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                                             {"type": "PhysicsProbe", "label": "zona"}]},
      {"name": "Hueso", "layer": "Hueso", "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
      {"name": "Caja", "layer": "Elemento", "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}
    ]})");
    step(1);
    EXPECT_EQ(calls("zona"), (std::vector<std::string>{"zona.enter(Caja)", "zona.stay(Caja)"}));
    // Moving the box onto an ignored layer ends the overlap with an exit.
    journal().clear();
    find("Caja")->setLayer(layer("Hueso"));
    step(2);
    EXPECT_EQ(calls("zona"), (std::vector<std::string>{"zona.exit(Caja)"}));
}

class Contacts : public PhysicsFixture {};

const char* twoBallsOnAFloor = R"({"objects": [
  {"name": "Piso", "layer": "Estatico", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]},
                                                                                {"type": "PhysicsProbe", "label": "piso"}]},
  {"name": "Bola", "position": [0, 1.25, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25},
                                                         {"type": "PhysicsProbe", "label": "bola"}]},
  {"name": "Otra", "position": [2, 2.25, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25},
                                                         {"type": "PhysicsProbe", "label": "otra"}]},
  {"name": "Grua", "position": [-3, 2, 0], "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "Mover", "velocity": [0, -2, 0]},
                                                        {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "PhysicsProbe", "label": "grua"}]}
]})";

TEST_F(Contacts, BeginOncePerNewPairOnBothSides) {
    loadScene(twoBallsOnAFloor);
    stepSeconds(3);
    EXPECT_EQ(calls("bola"), (std::vector<std::string>{"bola.contact(Piso)"}));
    EXPECT_EQ(calls("otra"), (std::vector<std::string>{"otra.contact(Piso)"}));
    EXPECT_EQ(calls("piso"), (std::vector<std::string>{"piso.contact(Bola)", "piso.contact(Otra)"}));
    // A kinematic body pressing into static scenery is no contact.
    EXPECT_TRUE(calls("grua").empty());

    auto* ball = component<PhysicsProbe>("Bola");
    ASSERT_EQ(ball->contacts.size(), 1u);
    const platform::Contact& c = ball->contacts.front();
    EXPECT_EQ(c.other->object().name(), "Piso");
    EXPECT_EQ(c.otherObject->name(), "Piso");
    EXPECT_EQ(&c.self->object(), find("Bola"));
    EXPECT_NEAR(c.normal.y, 1, 0.01) << "from the floor toward the ball";
    EXPECT_NEAR(c.point.y, 0, 0.02);
    // It fell 1 m: about 4.4 m/s downward when it met the floor.
    EXPECT_NEAR(c.relativeVelocity.y, -4.43, 0.25);
    const platform::Contact& f = component<PhysicsProbe>("Piso")->contacts.front();
    EXPECT_NEAR(f.normal.y, -1, 0.01);
    EXPECT_NEAR(f.relativeVelocity.y, 4.43, 0.25);
}

TEST_F(Contacts, ReachTheBodysObjectAndBeginAgainAfterParting) {
    loadScene(R"({"objects": [
      {"name": "Piso", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
      {"name": "Cuerpo", "position": [0, 0.6, 0], "components": [{"type": "RigidBody"}, {"type": "PhysicsProbe", "label": "cuerpo"}],
       "children": [{"name": "Pie", "position": [0, -0.3, 0], "components": [{"type": "BoxCollider", "size": [0.4, 0.2, 0.4]},
                                                                              {"type": "PhysicsProbe", "label": "pie"}]}]}
    ]})");
    stepSeconds(1.5);
    EXPECT_EQ(calls("pie"), (std::vector<std::string>{"pie.contact(Piso)"}));
    EXPECT_EQ(calls("cuerpo"), (std::vector<std::string>{"cuerpo.contact(Piso)"}));
    // Thrown up and landing again: a new pair.
    component<platform::RigidBody>("Cuerpo")->setVelocity(vec3(0, 4, 0));
    stepSeconds(2);
    EXPECT_EQ(calls("pie"), (std::vector<std::string>{"pie.contact(Piso)", "pie.contact(Piso)"}));
}

}  // namespace
}  // namespace physics_tests
