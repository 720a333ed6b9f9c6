// Rigid bodies: which body a collider belongs to, kinematic and dynamic
// bodies and their transforms, velocities, damping and continuous detection.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using platform::CollisionDetection;
using platform::ForceMode;
using platform::RaycastHit;
using platform::RigidBody;
using platform::vec3;

namespace physics_tests {
namespace {

// Checks rigid bodies from the outside: a test loads a small JSON scene, changes bodies and
// transforms through their components, advances the simulation and compares poses, velocities and
// ray hits with values worked out by hand. Those values rest on a step of 0.02 s and a gravity of
// 9.81 m/s², with tolerances that leave room for stepwise integration, which falls slightly
// further than ½gt². Where a ray is cast straight after a change, with no step between, the change
// must already be visible to queries. Some tests load several scenes in one fixture, so they fetch
// their bodies again after a load.
class Bodies : public PhysicsFixture {
protected:
    // What a ray straight down at (x, z) hits first, on every layer.
    std::string objectBelow(float x, float z, float* height = nullptr) {
        RaycastHit hit;
        // The ray runs from y = 20 down to y = -20, so anything outside that span is not seen. A
        // miss returns an empty string and leaves the height untouched.
        if (!world().raycast(vec3(x, 20, z), vec3(0, -1, 0), 40, ~0u, hit)) return "";
        if (height) *height = hit.point.y;
        // The first name is the object that holds the collider, the second the one the hit is
        // attributed to: the body's object, or the collider's own when no body is above it, as in
        // "Hijo of Hijo".
        return hit.collider->object().name() + " of " + hit.object->name();
    }
};

TEST_F(Bodies, ColliderBelongsToTheNearestBodyWhateverTheOrder) {
    struct Case {
        const char* name;
        const char* scene;
        const char* expected;
    };
    // In the third case the height matters as much as the name: the outer body is kinematic, so a
    // collider attached to it would stay at 5 instead of falling.
    const Case cases[] = {
        {"collider listed before the body",
         R"({"objects": [{"name": "Caja", "position": [0, 5, 0], "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}]}]})",
         "Caja of Caja"},
        {"body on the parent, listed after another component",
         R"({"objects": [{"name": "Padre", "position": [0, 5, 0], "components": [{"type": "PhysicsProbe"}, {"type": "RigidBody"}],
             "children": [{"name": "Hijo", "components": [{"type": "BoxCollider"}]}]}]})",
         "Hijo of Padre"},
        {"the nearer of two bodies",
         R"({"objects": [{"name": "Abuelo", "position": [0, 5, 0], "components": [{"type": "RigidBody", "isKinematic": true}],
             "children": [{"name": "Padre", "components": [{"type": "RigidBody"}],
                           "children": [{"name": "Hijo", "components": [{"type": "BoxCollider"}]}]}]}]})",
         "Hijo of Padre"},
        {"child objects listed before the parent's components matter not",
         R"({"objects": [{"name": "Padre", "position": [0, 5, 0],
             "children": [{"name": "Hijo", "components": [{"type": "BoxCollider"}]}],
             "components": [{"type": "RigidBody"}]}]})",
         "Hijo of Padre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadScene(c.scene);
        // Asked before the first step, so ownership must be settled by loading alone.
        EXPECT_EQ(objectBelow(0, 0), c.expected);
        // The collider falls with its dynamic body.
        stepSeconds(0.5);
        float height = 0;
        EXPECT_EQ(objectBelow(0, 0, &height), c.expected);
        // The top of the unit box starts at 5.5 and falls 0.5 × 9.81 × 0.25 = 1.23 m in half a
        // second, to about 4.27. Integration in 25 steps adds about 0.05 m to the fall, which the
        // tolerance covers.
        EXPECT_NEAR(height, 5 + 0.5f - 0.5f * 9.81f * 0.25f, 0.1f);
    }
}

TEST_F(Bodies, CollidersFollowBodiesThatComeAndGo) {
    loadScene(R"({"objects": [{"name": "Padre", "position": [0, 5, 0],
                               "children": [{"name": "Hijo", "position": [0, 0, 0], "components": [{"type": "BoxCollider"}]}]},
                              {"name": "Otro", "position": [3, 5, 0], "components": [{"type": "RigidBody", "isKinematic": true}]}]})");
    // With no body on the object or its parent, the collider is static and is reported under its
    // own object.
    EXPECT_EQ(objectBelow(0, 0), "Hijo of Hijo");
    auto* body = find("Padre")->addComponent<RigidBody>();
    // No step lies between adding the body and this ray: the existing child collider must be taken
    // over at once.
    EXPECT_EQ(objectBelow(0, 0), "Hijo of Padre");
    stepSeconds(0.5);
    float height = 0;
    objectBelow(0, 0, &height);
    EXPECT_LT(height, 4.5f) << "it falls with the new body";

    engine().destroy(*body);
    step(1);
    EXPECT_EQ(objectBelow(0, 0, &height), "Hijo of Hijo");
    // Taken after the step that follows the destruction, so that the later comparison measures
    // only what happens once the body is gone.
    const float rest = height;
    stepSeconds(0.5);
    objectBelow(0, 0, &height);
    EXPECT_FLOAT_EQ(height, rest) << "static again";

    // Moved under another body, it goes with that one.
    find("Hijo")->transform().setParent(&find("Otro")->transform(), false);
    EXPECT_EQ(objectBelow(3, 0), "Hijo of Otro");
}

TEST_F(Bodies, TakeAVelocitySetInTheSameCallThatMakesThemDynamic) {
    struct Case {
        const char* order;
        bool velocityFirst;
    };
    // Both orders must give the same flight. In the second one the velocity is set while the body
    // is still kinematic and has to survive the switch to dynamic.
    for (const Case c : {Case{"kinematic off, then velocity", false}, Case{"velocity, then kinematic off", true}}) {
        SCOPED_TRACE(c.order);
        loadScene(R"({"objects": [{"name": "Objeto", "components": [
            {"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]}]})");
        step(3);
        auto* body = component<RigidBody>("Objeto");
        EXPECT_EQ(find("Objeto")->transform().position(), vec3(0)) << "a kinematic body stays with its transform";
        if (c.velocityFirst) body->setVelocity(vec3(0, 0, 5));
        body->setKinematic(false);
        body->setCollisionDetection(CollisionDetection::ContinuousDynamic);
        body->setUseGravity(true);
        if (!c.velocityFirst) body->setVelocity(vec3(0, 0, 5));
        stepSeconds(0.4);
        const vec3 p = find("Objeto")->transform().position();
        // 5 m/s for 0.4 s gives 2.0 m; a velocity lost in the switch would leave z at 0.
        EXPECT_NEAR(p.z, 2.0f, 0.02f);
        // The formula gives -0.785 m. Twenty steps come to about -0.824, a difference of 0.04 that
        // only just fits the tolerance, so a longer flight would need a wider one.
        EXPECT_NEAR(p.y, -0.5f * 9.81f * 0.16f, 0.05f);
        EXPECT_NEAR(body->velocity().z, 5, 1e-3);
    }
}

TEST_F(Bodies, BecomingKinematicDropsTheVelocity) {
    loadScene(R"({"objects": [{"name": "Objeto", "components": [
        {"type": "RigidBody", "useGravity": false, "velocity": [0, 0, 3]}, {"type": "SphereCollider"}]}]})");
    step(5);
    auto* body = component<RigidBody>("Objeto");
    EXPECT_NEAR(body->velocity().z, 3, 1e-3);
    body->setKinematic(true);
    // Read after the switch and before any step, so that even one step of leftover motion would
    // show up in the exact comparison.
    const vec3 held = find("Objeto")->transform().position();
    step(5);
    EXPECT_EQ(find("Objeto")->transform().position(), held);
    body->setKinematic(false);
    step(5);
    // Had the 3 m/s come back, five steps would have carried the object 0.3 m along z.
    EXPECT_EQ(find("Objeto")->transform().position(), held) << "it starts again at rest";
}

// A dart fired at a wall 5 cm thick, three metres away.
const char* dartAndWall = R"({"objects": [
  {"name": "Muro", "layer": "Estatico", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [4, 4, 0.05]}]},
  {"name": "Dardo", "components": [{"type": "RigidBody", "mass": 0.1, "isKinematic": true, "useGravity": false},
                                   {"type": "BoxCollider", "size": [0.02, 0.02, 0.2], "isTrigger": true},
                                   {"type": "PhysicsProbe", "label": "dardo"}]}
]})";

TEST_F(Bodies, ContinuousDetectionStopsAFastDartAtAThinWall) {
    struct Case {
        CollisionDetection mode;
        bool stops;
    };
    // At 200 m/s the dart covers 4 m in one step while the wall is 3 m away and 5 cm thick.
    // Discrete detection looks only at the end positions, z = 0 and z = 4, and finds no overlap;
    // the two continuous modes must catch the crossing.
    const Case cases[] = {{CollisionDetection::Discrete, false},
                          {CollisionDetection::ContinuousDynamic, true},
                          {CollisionDetection::ContinuousSpeculative, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The list of calls is compared as a whole below, so entries from the previous case must
        // not remain.
        testing_support::journal().clear();
        loadScene(dartAndWall);
        step(2);
        // Fired as the blowpipe does it, all in one call.
        auto* dart = component<RigidBody>("Dardo");
        dart->setKinematic(false);
        dart->setUseGravity(true);
        dart->setCollisionDetection(c.mode);
        dart->addForce(vec3(0, 0, 20), ForceMode::Impulse);  // 200 m/s
        // The collider is loaded as a trigger and must become solid before the next step, or the
        // wall could not stop it. The lookup by the base class finds the box collider.
        find("Dardo")->getComponent<platform::Collider>()->setTrigger(false);
        // Read before any step: the impulse acts at once, 20 / 0.1 = 200 m/s, even though the body
        // was kinematic a few lines earlier.
        EXPECT_NEAR(dart->velocity().z, 200, 1e-2);
        stepSeconds(0.2);
        const float z = find("Dardo")->transform().position().z;
        if (c.stops) {
            // The near face of the wall is at 2.975 and the dart reaches 0.1 m ahead of its
            // centre, so the centre must stay below 2.875, with 1 cm of slack for penetration.
            EXPECT_LT(z, 3 - 0.025f - 0.1f + 0.01f) << "in front of the wall";
            EXPECT_GT(z, 2.5f);
            EXPECT_LT(std::abs(dart->velocity().z), 10) << "and stopped by it";
            // Exactly one entry: the hit is reported, and reported once, although the dart stays
            // near the wall for the remaining steps.
            EXPECT_EQ(calls("dardo"), (std::vector<std::string>{"dardo.contact(Muro)"}));
        } else {
            // Unhindered, it would be some 40 m away after 0.2 s.
            EXPECT_GT(z, 10) << "through the wall";
        }
    }
}

TEST_F(Bodies, ShapeFollowsItsCollidersFromOneToSeveralAndBack) {
    loadScene(R"({"objects": [
      {"name": "Cuerpo", "layer": "Elemento", "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider"}]}
    ]})");
    auto* body = find("Cuerpo");
    auto* box = body->getComponent<platform::BoxCollider>();
    // Shared with the lambda below by reference, so checks after a call to reach can read the
    // collider of the latest ray. After a miss it must not be relied on.
    RaycastHit hit;
    // The distance at which a ray along +z from (x, 0, -5) meets the body; -1 for none.
    auto reach = [&](float x) {
        if (!world().raycast(vec3(x, 0, -5), vec3(0, 0, 1), 20, ~0u, hit)) return -1.0f;
        EXPECT_EQ(hit.object.get(), body);
        // Holds for whichever collider is struck, including the arm on a child object and the
        // colliders turned into triggers later.
        EXPECT_EQ(hit.body.get(), body->getComponent<RigidBody>());
        return hit.distance;
    };
    // From z = -5 to the front face at z = -0.5 is 4.5 m.
    EXPECT_NEAR(reach(0), 4.5f, 1e-3);
    box->setCenter(vec3(0, 0, 1));
    // The centre moved 1 m along z puts the front face at 0.5, hence 5.5 m.
    EXPECT_NEAR(reach(0), 5.5f, 1e-3) << "an offset collider";
    box->setCenter(vec3(0));
    auto& arm = engine().createObject("Brazo");
    arm.transform().setParent(&body->transform());
    // Set after the parenting, so the arm's place is relative to the body: at x = 2, beyond the
    // box, which ends at x = 0.5.
    arm.transform().setLocalPosition(vec3(2, 0, 0));
    arm.addComponent<platform::SphereCollider>()->setRadius(0.5f);
    EXPECT_NEAR(reach(0), 4.5f, 1e-3) << "two colliders";
    EXPECT_NEAR(reach(2), 4.5f, 1e-3);
    EXPECT_EQ(hit.collider->object().name(), "Brazo");
    box->setEnabled(false);
    // An exact comparison is fine here, since -1 is the literal returned for a miss and not a
    // computed distance.
    EXPECT_EQ(reach(0), -1.0f) << "the arm alone";
    EXPECT_NEAR(reach(2), 4.5f, 1e-3);
    body->transform().setLocalScale(vec3(2));
    // Scaling the body by 2 moves the arm from x = 2 to x = 4 and doubles its radius to 1, so its
    // front is at z = -1 and the ray travels 4 m.
    EXPECT_NEAR(reach(4), 4, 1e-3) << "scaled";
    box->setEnabled(true);
    // The box was disabled while the scale changed; once enabled it must have the new size, with
    // its front face at z = -1 as well.
    EXPECT_NEAR(reach(0), 4, 1e-3);
    arm.getComponent<platform::SphereCollider>()->setTrigger(true);
    EXPECT_NEAR(reach(4), 4, 1e-3) << "a trigger below the body";
    EXPECT_TRUE(hit.collider->isTrigger());
    box->setTrigger(true);
    // With both colliders now triggers, the body has no solid shape at all, yet the ray must still
    // find the box at its scaled size and attribute it to the body.
    EXPECT_NEAR(reach(0), 4, 1e-3) << "no solid collider left";
    EXPECT_TRUE(hit.collider->isTrigger());
}

TEST_F(Bodies, DampingCoefficientsAboveOneSlowBodiesAsExpected) {
    // Each step of 0.02 s divides the velocity by 1 + c × 0.02.
    struct Case {
        float coefficient;
    };
    // Bullet clamps its own damping factors to the range 0 to 1, so the values above one are those
    // that show the coefficient is applied by the rule above.
    for (const Case c : {Case{0.5f}, Case{5}, Case{10}, Case{100}}) {
        SCOPED_TRACE(c.coefficient);
        // The coefficient is spliced into the JSON between raw strings, the same value for linear
        // and angular damping.
        loadScene(R"({"objects": [{"name": "Bola", "components": [
            {"type": "RigidBody", "useGravity": false, "linearDamping": )" + std::to_string(c.coefficient) +
                  R"(, "angularDamping": )" + std::to_string(c.coefficient) +
                  R"(, "velocity": [10, 0, 0], "angularVelocity": [0, 4, 0]}, {"type": "SphereCollider", "radius": 0.1}]}]})");
        auto* ball = component<RigidBody>("Bola");
        // For a coefficient of 10 this is 1.2, and five steps leave 10 / 1.2^5 = 4.02 m/s. For 100
        // it is 3, which leaves 10 / 243 = 0.041 m/s: strong damping, but never a reversal of
        // direction.
        const double perStep = 1 + c.coefficient * 0.02;
        step(5);
        // The tolerance is one per cent of the expected value, because a fixed one would be
        // meaningless across results from about 9.5 down to 0.04.
        EXPECT_NEAR(ball->velocity().x, 10 / std::pow(perStep, 5), 0.01 * 10 / std::pow(perStep, 5) + 1e-6);
        EXPECT_NEAR(ball->angularVelocity().y, 4 / std::pow(perStep, 5), 0.01 * 4 / std::pow(perStep, 5) + 1e-6);
    }
    // Damping 10 stops the body within a second, about a metre on.
    loadScene(R"({"objects": [{"name": "Bola", "components": [
        {"type": "RigidBody", "useGravity": false, "linearDamping": 10, "velocity": [10, 0, 0]}, {"type": "SphereCollider", "radius": 0.1}]}]})");
    stepSeconds(1);
    // Fifty steps divide the speed by 1.2^50, about 9100, leaving roughly 0.001 m/s.
    EXPECT_LT(glm::length(component<RigidBody>("Bola")->velocity()), 0.01f);
    EXPECT_NEAR(find("Bola")->transform().position().x, 1.05f, 0.05f);
}

TEST_F(Bodies, KinematicBodiesFollowMovingAndTurningParents) {
    loadScene(R"({"objects": [
      {"name": "Plataforma", "components": [{"type": "Mover", "velocity": [1, 0, 0], "spin": [0, 90, 0]}],
       "children": [{"name": "Tabla", "position": [0, 0, 2], "components": [{"type": "RigidBody", "isKinematic": true},
                                                                            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]}
    ]})");
    step(1);  // movers start after their first run
    stepSeconds(1);
    // A quarter turn about y carried the board from +z to +x; the platform moved 1 m along x.
    const vec3 expected(3, 0, 0);
    EXPECT_LT(glm::length(find("Tabla")->transform().position() - expected), 0.01f);
    EXPECT_EQ(objectBelow(3, 0), "Tabla of Tabla");
    // This is where the board would be had it followed the platform's movement but not its turn.
    EXPECT_EQ(objectBelow(1, 2), "");
    // And it carries a dynamic box standing on it.
    loadScene(R"({"objects": [
      {"name": "Plataforma", "components": [{"type": "Mover", "velocity": [1, 0, 0]}],
       "children": [{"name": "Tabla", "components": [{"type": "RigidBody", "isKinematic": true},
                                                    {"type": "BoxCollider", "size": [4, 0.2, 4]}]}]},
      {"name": "Caja", "position": [0, 0.35, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}
    ]})");
    step(1);
    stepSeconds(1.5);
    // Carried along, once friction has brought it up to speed, and still on top.
    EXPECT_GT(find("Caja")->transform().position().x, 1.1f);
    // The board's top is at 0.1 and half the box is 0.25, so 0.35 is the height of a box still
    // lying on it.
    EXPECT_NEAR(find("Caja")->transform().position().y, 0.35f, 0.03f);
    // Matching the platform's 1 m/s means the kinematic body enters the contact with a velocity
    // and not just with a new position.
    EXPECT_NEAR(component<RigidBody>("Caja")->velocity().x, 1, 0.05f);
}

TEST_F(Bodies, KinematicBodiesAndTriggersFollowWhatCarriesThem) {
    // Two levels down from what moves, with nothing of physics between.
    loadScene(R"({"objects": [
      {"name": "Plataforma", "components": [{"type": "Mover", "velocity": [1, 0, 0]}],
       "children": [{"name": "Soporte", "children": [{"name": "Tabla", "position": [0, 0, 2],
          "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}]}]}
    ]})");
    step(1);
    stepSeconds(1);
    EXPECT_LT(glm::length(find("Tabla")->transform().position() - vec3(1, 0, 2)), 0.01f);
    EXPECT_EQ(objectBelow(1, 2), "Tabla of Tabla");
    // The starting place must be empty, so the collider has moved and not merely the transform.
    EXPECT_EQ(objectBelow(0, 2), "");
    // A trigger on a falling body's child is alone in Bullet: it follows the write-back.
    loadScene(R"({"objects": [
      {"name": "Piedra", "position": [0, 5, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.2}],
       "children": [{"name": "Aura", "position": [3, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true}]}]}
    ]})");
    float height = 0;
    // An assertion rather than an expectation, since the height read next has no meaning if the
    // ray struck something else.
    ASSERT_EQ(objectBelow(3, 0, &height), "Aura of Piedra");
    EXPECT_NEAR(height, 5.5f, 1e-3);
    stepSeconds(0.5f);
    const float fallen = find("Aura")->transform().position().y;
    ASSERT_LT(fallen, 4.0f);
    ASSERT_EQ(objectBelow(3, 0, &height), "Aura of Piedra");
    // The tight tolerance rules out a trigger that lags one step behind: at about 4.9 m/s that
    // would be an error of nearly 0.1 m.
    EXPECT_NEAR(height, fallen + 0.5f, 1e-3);
}

TEST_F(Bodies, ALayerChangeIsSeenByTheNextStep) {
    // The matrix is copied, changed and set back before the scene is loaded, so that the object's
    // layer is the only thing that changes later.
    platform::LayerMatrix matrix = world().layerMatrix();
    matrix.setCollides(layer("Hueso"), layer("Estatico"), false);
    world().setLayerMatrix(matrix);
    // Resting on the floor, with its pair found long ago; nothing moves but
    // the layer.
    loadScene(R"({"objects": [
      {"name": "Piso", "layer": "Estatico", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
      {"name": "Caja", "layer": "Elemento", "position": [0, 0.25, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}
    ]})");
    stepSeconds(1);
    ASSERT_NEAR(find("Caja")->transform().position().y, 0.25f, 0.02f);
    // The box's original layer still collides with the floor. The contact pair already held for
    // the two must be judged again under the new layer, or the box would go on resting there.
    find("Caja")->setLayer(layer("Hueso"));
    stepSeconds(0.5);
    // Half a second of free fall takes it from 0.25 to about -1; a box still held by the floor
    // would stay at 0.25.
    EXPECT_LT(find("Caja")->transform().position().y, -0.5f) << "it falls through the floor";
}

TEST_F(Bodies, AKinematicBodyPutFarAwayPushesNothingOnTheWay) {
    loadScene(R"({"objects": [
      {"name": "Piso", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 4]}]},
      {"name": "Caja", "position": [5, 0.25, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]},
      {"name": "Hueso", "position": [0, 0.25, 0], "components": [{"type": "RigidBody", "isKinematic": true},
                                                               {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]}
    ]})");
    stepSeconds(1);
    const vec3 rest = find("Caja")->transform().position();
    // The box at x = 5 lies on the straight line from 0 to 10. Treated as motion within one step,
    // this jump would be 500 m/s and would sweep the box away.
    find("Hueso")->transform().setPosition(vec3(10, 0.25f, 0));
    // Checked after every step, so that a push which comes late, or one that is later undone, is
    // caught too.
    for (int i = 0; i < 10; ++i) {
        step(1);
        EXPECT_LT(glm::length(find("Caja")->transform().position() - rest), 1e-3f) << "step " << i;
    }
    EXPECT_EQ(objectBelow(10, 0), "Hueso of Hueso");
}

TEST_F(Bodies, DynamicBodiesWriteBackParentsFirstAndTeleportWithTheirTransforms) {
    loadScene(R"({"objects": [
      {"name": "Padre", "position": [0, 10, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.2}],
       "children": [{"name": "Hijo", "position": [2, 0, 0], "components": [{"type": "RigidBody", "velocity": [0, 0, 1]},
                                                                           {"type": "SphereCollider", "radius": 0.2}]}]}
    ]})");
    stepSeconds(1);
    // Both fall freely; the child also drifts 1 m along z, and is not moved twice.
    const float fallen = 10 - 0.5f * 9.81f;
    const vec3 parent = find("Padre")->transform().position();
    const vec3 child = find("Hijo")->transform().position();
    // The formula gives 5.095 and fifty steps about 4.997, so the tolerance of 0.1 is nearly used
    // up by integration alone.
    EXPECT_NEAR(parent.y, fallen, 0.1f);
    // The child's transform hangs under the parent's, so writing back the parent shifts it as
    // well. If its own fall were added to that, it would end near y = 0 instead of 5.
    EXPECT_NEAR(child.y, fallen, 0.1f);
    EXPECT_NEAR(child.x, 2, 1e-3);
    EXPECT_NEAR(child.z, 1, 0.02f);

    // A teleport of the parent takes the child along, velocities kept.
    const float vy = component<RigidBody>("Hijo")->velocity().y;
    find("Padre")->transform().setPosition(vec3(0, 20, 0));
    step(1);
    // Both keep falling at about 10 m/s, which makes 0.2 m in the step after the teleport; hence
    // the 0.3.
    EXPECT_NEAR(find("Padre")->transform().position().y, 20, 0.3f);
    EXPECT_NEAR(find("Hijo")->transform().position().y, 20, 0.3f);
    // The jump of some 15 m must not turn into velocity: only one step of gravity, 0.196 m/s, is
    // added.
    EXPECT_NEAR(component<RigidBody>("Hijo")->velocity().y, vy - 9.81f * 0.02f, 0.02f);
}

TEST_F(Bodies, AMassOfZeroIsWarnedAndTakenAsOneKilogram) {
    loadScene(R"({"objects": [{"name": "Bola", "components": [
        {"type": "RigidBody", "mass": 0, "useGravity": false}, {"type": "SphereCollider", "radius": 0.1}]}]})");
    EXPECT_TRUE(log().contains("a mass must be above zero"));
    auto* ball = component<RigidBody>("Bola");
    ball->addForce(vec3(2, 0, 0), ForceMode::Impulse);
    // An impulse of 2 on the substituted 1 kg gives 2 m/s.
    EXPECT_NEAR(ball->velocity().x, 2, 1e-4);
    ball->setMass(-1);
    // The getter still returns the configured 0, not the kilogram used in its place, and the
    // refused -1 leaves that value alone.
    EXPECT_FLOAT_EQ(ball->mass(), 0) << "refused";
}

TEST_F(Bodies, ABrokenTransformIsLeftOutAndTheRestGoesOn) {
    loadScene(R"({"objects": [
      {"name": "Roto", "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
      {"name": "Quieto", "position": [3, 0, 0], "components": [{"type": "BoxCollider"}]},
      {"name": "Bola", "position": [6, 5, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider"}]}
    ]})");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One object with a dynamic body and one with only a static collider, since both kinds of pose
    // must be checked for finite values.
    find("Roto")->transform().setPosition(vec3(nan, 0, 0));
    find("Quieto")->transform().setPosition(vec3(3, nan, 0));
    stepSeconds(0.5);
    EXPECT_TRUE(log().contains("not a finite pose"));
    EXPECT_LT(find("Bola")->transform().position().y, 4.5f);
    RaycastHit hit;
    // Queries must go on working too: the ray passes through x = 6, where only the intact ball is.
    EXPECT_TRUE(world().raycast(vec3(6, 10, 0), vec3(0, -1, 0), 20, ~0u, hit));
}

TEST_F(Bodies, ForcesActOverOneStepAndImpulsesAtOnce) {
    loadScene(R"({"objects": [{"name": "Bola", "components": [
        {"type": "RigidBody", "mass": 2, "useGravity": false}, {"type": "SphereCollider", "radius": 0.1}]}]})");
    auto* ball = component<RigidBody>("Bola");
    ball->addForce(vec3(10, 0, 0));  // 5 m/s² for one step
    step(1);
    // A force without a mode is divided by the mass and lasts one step: 10 / 2 × 0.02 = 0.1 m/s.
    EXPECT_NEAR(ball->velocity().x, 0.1f, 1e-4);
    step(1);
    EXPECT_NEAR(ball->velocity().x, 0.1f, 1e-4) << "gone after its step";
    ball->addForce(vec3(0, 4, 0), ForceMode::Impulse);
    // Read without a step: the impulse is divided by the mass at once, 4 / 2 = 2 m/s.
    EXPECT_NEAR(ball->velocity().y, 2, 1e-4);
    ball->addForce(vec3(0, 0, 3), ForceMode::VelocityChange);
    // This mode ignores the mass; divided by it, the result would be 1.5.
    EXPECT_NEAR(ball->velocity().z, 3, 1e-4);
    ball->addForce(vec3(0, 0, 1), ForceMode::Acceleration);
    step(1);
    // Acceleration ignores the mass as well but needs a step to act: 1 × 0.02 is added to the 3
    // m/s already there.
    EXPECT_NEAR(ball->velocity().z, 3.02f, 1e-4);
    ball->setKinematic(true);
    ball->addForce(vec3(100, 0, 0), ForceMode::Impulse);
    // The switch dropped the earlier velocity, and the impulse, worth 50 m/s on a dynamic body of
    // this mass, is ignored.
    EXPECT_EQ(ball->velocity(), vec3(0)) << "nothing moves a kinematic body but its transform";
}

}  // namespace
}  // namespace physics_tests
