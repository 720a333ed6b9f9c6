// The spring joint's pull beyond its distance range, and ragdoll joints.
#include <gtest/gtest.h>

#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"
#include "tests/platform/physics/PhysicsFixture.h"

using platform::RigidBody;
using platform::SpringJoint;
using platform::vec3;

namespace physics_tests {
namespace {

class Joints : public PhysicsFixture {};

// A kinematic anchor at the origin holding a free ball of 1 kg on a spring.
std::string anchoredBall(float distance, const std::string& joint, const std::string& ballVelocity = "[0, 0, 0]") {
    return R"({"objects": [
      {"name": "Bola", "position": [)" + std::to_string(distance) + R"(, 0, 0], "components": [
        {"type": "RigidBody", "useGravity": false, "velocity": )" + ballVelocity + R"(}, {"type": "SphereCollider", "radius": 0.1}]},
      {"name": "Ancla", "components": [{"type": "RigidBody", "isKinematic": true},
        {"type": "SpringJoint", "connectedBody": "/Bola", "autoConfigureConnectedAnchor": false, )" + joint + R"(}]}
    ]})";
}

TEST_F(Joints, SpringPullsOnlyBeyondItsMaximumDistanceAndHarderFartherOut) {
    struct Case {
        float distance;
        float velocityAfterOneStep;  // -spring × (L - max) / m × 0.02 s
    };
    const Case cases[] = {{0.5f, 0}, {1.0f, 0}, {1.5f, -0.5f}, {2.0f, -1.0f}, {3.0f, -2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        loadScene(anchoredBall(c.distance, R"("spring": 50, "damper": 0, "maxDistance": 1)"));
        step(1);
        EXPECT_NEAR(component<RigidBody>("Bola")->velocity().x, c.velocityAfterOneStep, 0.02f);
        EXPECT_NEAR(component<RigidBody>("Bola")->velocity().y, 0, 1e-5);
    }
}

TEST_F(Joints, SpringDamperResistsSeparationButNeverPushesAStretchedSpring) {
    struct Case {
        float speed;     // of the ball along +x, away from the anchor
        float expected;  // its speed after one step
    };
    // Stretched by 0.5 m with spring 50 and damper 5: moving away at 1 m/s
    // the pull is 25 + 5 = 30 N at first; moving in at 10 m/s the damper
    // would outweigh the spring, and then nothing pulls at all.
    const Case cases[] = {{1, 0.415f}, {-10, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        loadScene(anchoredBall(1.5f, R"("spring": 50, "damper": 5, "maxDistance": 1)",
                               "[" + std::to_string(c.speed) + ", 0, 0]"));
        step(1);
        EXPECT_NEAR(component<RigidBody>("Bola")->velocity().x, c.expected, 0.02f);
    }
}

TEST_F(Joints, SpringPushesInsideItsMinimumDistance) {
    loadScene(anchoredBall(1.0f, R"("spring": 50, "damper": 0, "minDistance": 2, "maxDistance": 5)"));
    step(1);
    EXPECT_NEAR(component<RigidBody>("Bola")->velocity().x, 1.0f, 0.02f);
}

TEST_F(Joints, SpringDefaultsKick) {
    // A tenth of a second of the default spring is a kick, not a slow pull.
    loadScene(R"({"objects": [
      {"name": "Brazo", "position": [1.5, 0, 0], "components": [{"type": "RigidBody", "mass": 4, "useGravity": false},
                                                              {"type": "CapsuleCollider", "radius": 0.07, "height": 0.6}]},
      {"name": "Ancla", "components": [{"type": "RigidBody", "isKinematic": true},
                                       {"type": "SpringJoint", "connectedBody": "/Brazo", "autoConfigureConnectedAnchor": false}]}
    ]})");
    step(5);
    component<SpringJoint>("Ancla")->setConnectedBody(nullptr);
    const float kicked = 1.5f - find("Brazo")->transform().position().x;
    EXPECT_GT(kicked, 0.15f);
    EXPECT_LT(kicked, 0.4f);
}

TEST_F(Joints, SpringHoldsTheGrabbedPointOfAConnectedBodyWhenDragged) {
    // As the body drag does it: the anchor goes to the grabbed point, then
    // the body is connected with its anchor set automatically there.
    loadScene(R"({"objects": [
      {"name": "Hueso", "position": [0, 1, 0], "components": [{"type": "RigidBody", "useGravity": false},
                                                             {"type": "CapsuleCollider", "radius": 0.1, "height": 1}]},
      {"name": "Ancla", "position": [5, 5, 5], "components": [{"type": "RigidBody", "isKinematic": true}]}
    ]})");
    auto* anchor = find("Ancla");
    auto* spring = anchor->addComponent<SpringJoint>();
    anchor->transform().setPosition(vec3(0, 1.4f, 0));
    spring->spring = 50;
    spring->damper = 5;
    spring->maxDistance = 0;
    spring->setConnectedBody(component<RigidBody>("Hueso"));
    EXPECT_NEAR(spring->connectedAnchor().y, 0.4f, 1e-4) << "in the body's own space";
    step(5);
    EXPECT_LT(glm::length(component<RigidBody>("Hueso")->velocity()), 1e-3f) << "held where it is";
    // Moving the anchor drags the grabbed point along.
    anchor->transform().setPosition(vec3(1, 1.4f, 0));
    stepSeconds(3);
    EXPECT_NEAR(spring->connectedWorldAnchor().x, 1, 0.1f);
    EXPECT_NEAR(spring->currentDistance(), 0, 0.1f);
    // Disconnected, it pulls no more.
    spring->setConnectedBody(nullptr);
    const vec3 v = component<RigidBody>("Hueso")->velocity();
    step(3);
    EXPECT_LT(glm::length(component<RigidBody>("Hueso")->velocity() - v), 1e-4f);
}

// A small ragdoll: hips, a spine with the head and an arm, on a floor. The
// shapes overlap deeply at their joints, which must not push them apart.
const char* ragdoll = R"({"objects": [
  {"name": "Piso", "layer": "Estatico", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
  {"name": "Cadera", "tag": "Hueso", "layer": "Hueso", "position": [0, 1.5, 0],
   "components": [{"type": "RigidBody", "mass": 10, "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.15, "height": 0.5}],
   "children": [
     {"name": "Columna", "tag": "Hueso", "layer": "Hueso", "position": [0, 0.3, 0],
      "components": [{"type": "RigidBody", "mass": 8, "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.15, "height": 0.5},
                     {"type": "PhysicsProbe", "label": "columna"},
                     {"type": "ConeTwistJoint", "connectedBody": "/Cadera", "anchor": [0, -0.15, 0], "axis": [0, 1, 0],
                      "swingSpan1": 30, "swingSpan2": 30, "twistSpan": 20}],
      "children": [
        {"name": "Cabeza", "tag": "Hueso", "layer": "Hueso", "position": [0, 0.3, 0],
         "components": [{"type": "RigidBody", "mass": 4, "isKinematic": true}, {"type": "SphereCollider", "radius": 0.13},
                        {"type": "HingeJoint", "connectedBody": "/Cadera/Columna", "anchor": [0, -0.15, 0], "axis": [1, 0, 0],
                         "minAngle": -40, "maxAngle": 40}]},
        {"name": "Brazo", "tag": "Hueso", "layer": "Hueso", "position": [0.3, 0.1, 0],
         "components": [{"type": "RigidBody", "mass": 3, "isKinematic": true},
                        {"type": "CapsuleCollider", "radius": 0.07, "height": 0.6, "direction": "X"},
                        {"type": "PhysicsProbe", "label": "brazo"},
                        {"type": "ConeTwistJoint", "connectedBody": "/Cadera/Columna", "anchor": [-0.2, 0, 0], "axis": [1, 0, 0],
                         "swingSpan1": 60, "swingSpan2": 60, "twistSpan": 30}]}]}]}
]})";

TEST_F(Joints, RagdollFallsAndItsJointsHold) {
    loadScene(ragdoll);
    step(5);
    const char* bones[] = {"Cadera", "Columna", "Cabeza", "Brazo"};
    std::vector<vec3> start;
    for (const char* b : bones) start.push_back(find(b)->transform().position());
    EXPECT_EQ(start[0], vec3(0, 1.5f, 0)) << "kinematic bones stay with their transforms";
    // Knocked out, as a hit bone does it: every bone physical at once.
    for (const char* b : bones) {
        auto* body = component<RigidBody>(b);
        body->setKinematic(false);
        body->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
        body->setUseGravity(true);
    }
    step(5);
    for (const char* b : bones) EXPECT_LT(glm::length(component<RigidBody>(b)->velocity()), 1.5f) << b << " was pushed";
    component<RigidBody>("Columna")->setVelocity(vec3(1.5f, 0, 0.5f));
    stepSeconds(4);
    for (size_t i = 0; i < std::size(bones); ++i) {
        SCOPED_TRACE(bones[i]);
        const vec3 p = find(bones[i])->transform().position();
        EXPECT_LT(p.y, start[i].y - 0.5f) << "fell";
        EXPECT_GT(p.y, 0.05f) << "lies on the floor, not through it";
        EXPECT_LT(glm::length(component<RigidBody>(bones[i])->velocity()), 0.2f) << "at rest";
    }
    // Linked bones never touch each other, however deep they overlap.
    for (const std::string& call : calls("columna")) EXPECT_EQ(call.find("Cadera"), std::string::npos) << call;
    for (const std::string& call : calls("brazo")) EXPECT_EQ(call.find("Columna"), std::string::npos) << call;
    for (const char* b : {"Columna", "Cabeza", "Brazo"}) {
        SCOPED_TRACE(b);
        const platform::Joint* joint = find(b)->getComponent<platform::Joint>();
        ASSERT_TRUE(joint->isConnected());
        EXPECT_LT(glm::length(joint->worldAnchor() - joint->connectedWorldAnchor()), 0.03f) << "the joint holds";
    }
    // Back to kinematic (waking up), the bones follow their transforms again.
    for (const char* b : bones) component<RigidBody>(b)->setKinematic(true);
    find("Cadera")->transform().setPosition(vec3(0, 1.5f, 0));
    step(3);
    EXPECT_EQ(find("Cadera")->transform().position(), vec3(0, 1.5f, 0));
}

}  // namespace
}  // namespace physics_tests
