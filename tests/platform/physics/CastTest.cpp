// Ray and line casts: layer masks, triggers, the origin-inside rule, the hit
// object, and changes seen by the very next cast.
#include <functional>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/platform/physics/PhysicsFixture.h"

using platform::RaycastHit;
using platform::vec3;

namespace physics_tests {
namespace {

// Loads small JSON scenes and fires rays, lines and capsule sweeps through the fixture's world,
// comparing hits with distances worked out by hand from the scene geometry. A cast takes a layer
// mask and fills a RaycastHit, whose object is the rigid body's object when the collider sits
// below one, and otherwise the collider's own. Tests that alter objects cast again straight after
// the change, without stepping the simulation first, so a world that refreshed its colliders only
// during a step would fail them. The scene has to be loaded before world() or find() is used on
// it.
class Casts : public PhysicsFixture {};

// Three boxes ahead of the origin on three layers, one of them a trigger.
const char* threeBoxes = R"({"objects": [
  {"name": "Muro", "layer": "Estatico", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]},
  {"name": "Caja", "layer": "Elemento", "position": [0, 0, 4], "components": [{"type": "BoxCollider"}]},
  {"name": "Zona", "layer": "Hueso", "position": [0, 0, 6], "components": [{"type": "BoxCollider", "isTrigger": true}]}
]})";

// Narrowing the mask peels off one box at a time along the same ray, so each case proves that
// boxes on unlisted layers neither get reported nor block what lies behind them.
TEST_F(Casts, ReportTheNearestColliderOnTheMaskLayers) {
    loadScene(threeBoxes);
    struct Case {
        std::initializer_list<std::string_view> layers;
        const char* expected;  // nullptr: nothing
        float distance;
    };
    // The boxes are one unit deep, so the front face lies half a unit before the centre: Muro at z
    // = 2 is met at 1.5, Caja at 4 at 3.5. An empty layer list must hit nothing, rather than mean
    // no filter.
    const Case cases[] = {
        {{"Estatico", "Elemento", "Hueso"}, "Muro", 1.5f},
        {{"Elemento", "Hueso"}, "Caja", 3.5f},
        {{"Hueso"}, "Zona", 5.5f},  // a trigger is hit like any collider
        {{"Jugador", "Techo"}, nullptr, 0},
        {{}, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = world().raycast(vec3(0, 0, 0), vec3(0, 0, 1), 10, mask(c.layers), hit);
        if (!c.expected) {
            // The hit's object may be null here, so the failure message checks it before asking
            // for a name.
            EXPECT_FALSE(found) << "hit " << (hit.object ? hit.object->name() : "?");
            continue;
        }
        // Fatal on purpose: the checks below dereference hit.object and hit.collider, which a
        // missed cast need not have set.
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.object->name(), c.expected);
        // No box here has a RigidBody above it, so the reported object and the collider's own must
        // be the same instance.
        EXPECT_EQ(&hit.collider->object(), hit.object.get());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // Starting at the origin along a unit +z direction, the hit point's z equals the distance
        // travelled.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3);
        EXPECT_FALSE(hit.body);
    }
    RaycastHit hit;
    ASSERT_TRUE(world().raycast(vec3(0, 0, 0), vec3(0, 0, 1), 10, mask({"Hueso"}), hit));
    EXPECT_TRUE(hit.collider->isTrigger());
    // The wall's face is at 1.5, so a reach of 1.4 stops 0.1 short of it.
    EXPECT_FALSE(world().raycast(vec3(0, 0, 0), vec3(0, 0, 1), 1.4f, mask({"Estatico"}), hit)) << "beyond reach";
    EXPECT_FALSE(world().raycast(vec3(0, 0, 0), vec3(0, 0, -1), 10, mask({"Estatico"}), hit)) << "behind";
}

TEST_F(Casts, LinecastEndsAtItsEndPoint) {
    loadScene(threeBoxes);
    RaycastHit hit;
    // The end point sets the reach: 1.4 ends before the face at 1.5, while the next line runs to z
    // = 3, past the whole wall.
    EXPECT_FALSE(world().linecast(vec3(0, 0, 0), vec3(0, 0, 1.4f), mask({"Estatico"}), hit));
    ASSERT_TRUE(world().linecast(vec3(0, 0, 0), vec3(0, 0, 3), mask({"Estatico"}), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3);
    // Sideways and back: the normal faces the line's start.
    ASSERT_TRUE(world().linecast(vec3(3, 0, 4), vec3(-3, 0, 4), mask({"Elemento"}), hit));
    // Caja spans x from -0.5 to 0.5, so a line coming from x = 3 enters it at 0.5 with the normal
    // along +x.
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, 1, 1e-3);
}

// A shape around the origin, and a wall behind it.
std::string shapeAroundOrigin(const std::string& collider) {
    // Forma has no position and so stays at the origin, around the ray's start. Both objects share
    // a layer, so the mask cannot be what separates them.
    return R"({"objects": [
      {"name": "Forma", "layer": "Elemento", "components": [)" + collider + R"(]},
      {"name": "Fondo", "layer": "Elemento", "position": [0, 0, 5], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]}
    ]})";
}

// Bare vertex and triangle fields without braces, so one cube can be spliced into both a convex
// and a plain MeshCollider. The twelve triangles are wound with their right-handed normals
// pointing outward; a flipped one would change which side counts as the front.
const char* cube = R"("vertices": [[-0.5,-0.5,-0.5],[0.5,-0.5,-0.5],[0.5,0.5,-0.5],[-0.5,0.5,-0.5],
                                   [-0.5,-0.5,0.5],[0.5,-0.5,0.5],[0.5,0.5,0.5],[-0.5,0.5,0.5]],
                      "triangles": [0,3,2, 0,2,1, 4,5,6, 4,6,7, 0,4,7, 0,7,3, 1,2,6, 1,6,5, 0,1,5, 0,5,4, 3,7,6, 3,6,2])";

// A ray starting inside a shape has to pass through it and report the wall behind. The list covers
// each shape kind separately, including the capsule in two directions, the mesh as hull and as
// triangles, and a trigger.
TEST_F(Casts, SkipAColliderThatContainsTheOrigin) {
    const std::string shapes[] = {
        R"({"type": "BoxCollider"})",
        R"({"type": "SphereCollider", "radius": 0.5})",
        R"({"type": "CapsuleCollider", "radius": 0.3, "height": 1.5})",
        R"({"type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": "Z"})",
        std::string(R"({"type": "MeshCollider", "convex": true, )") + cube + "}",
        std::string(R"({"type": "MeshCollider", )") + cube + "}",
        R"({"type": "BoxCollider", "isTrigger": true})",
    };
    for (const std::string& shape : shapes) {
        SCOPED_TRACE(shape);
        loadScene(shapeAroundOrigin(shape));
        RaycastHit hit;
        // The offset of y = 0.1 keeps the ray off the diagonal shared by the two triangles of the
        // cube's front and back faces, which runs through x = y = 0.
        ASSERT_TRUE(world().raycast(vec3(0, 0.1f, 0), vec3(0, 0, 1), 10, mask({"Elemento"}), hit));
        EXPECT_EQ(hit.object->name(), "Fondo");
        // From outside the same shape is hit.
        ASSERT_TRUE(world().raycast(vec3(0, 0.1f, -3), vec3(0, 0, 1), 10, mask({"Elemento"}), hit));
        EXPECT_EQ(hit.object->name(), "Forma");
        // The shapes reach towards the ray from the origin, so the hit comes before 3 units: the
        // box, for example, is met at z = -0.5 after 2.5.
        EXPECT_LT(hit.distance, 3);
    }
}

// Brazo and Mano have colliders but no RigidBody; the nearest one above them is on Cuerpo. The
// mask names the colliders' layer, which Cuerpo itself is not given, so filtering goes by the
// collider's object while the report goes by the body's.
TEST_F(Casts, ReportTheBodysObjectForAColliderBelowIt) {
    loadScene(R"({"objects": [
      {"name": "Cuerpo", "position": [0, 0, 3], "components": [{"type": "RigidBody", "isKinematic": true}],
       "children": [{"name": "Brazo", "layer": "Hueso", "position": [1, 0, 0],
                     "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}],
                     "children": [{"name": "Mano", "layer": "Hueso", "position": [1, 0, 0],
                                   "components": [{"type": "SphereCollider", "radius": 0.2}]}]}]},
      {"name": "Suelto", "layer": "Hueso", "position": [-1, 0, 3], "components": [{"type": "BoxCollider"}]}
    ]})");
    RaycastHit hit;
    ASSERT_TRUE(world().raycast(vec3(1, 0, 0), vec3(0, 0, 1), 10, mask({"Hueso"}), hit));
    EXPECT_EQ(hit.collider->object().name(), "Brazo");
    EXPECT_EQ(hit.object->name(), "Cuerpo");
    ASSERT_TRUE(hit.body);
    EXPECT_EQ(&hit.body->object(), find("Cuerpo"));
    // Brazo's centre is at (1, 0, 3) and its depth is 0.5, so the face is at 3 - 0.25 = 2.75.
    EXPECT_NEAR(hit.distance, 2.75f, 1e-3);

    // Mano is two levels below the body, at (2, 0, 3) after adding both offsets. Its radius of 0.2
    // puts the hit at 2.8.
    ASSERT_TRUE(world().raycast(vec3(2, 0, 0), vec3(0, 0, 1), 10, mask({"Hueso"}), hit));
    EXPECT_EQ(hit.collider->object().name(), "Mano");
    EXPECT_EQ(hit.object->name(), "Cuerpo");
    EXPECT_NEAR(hit.distance, 2.8f, 1e-3);

    // A collider outside the body's hierarchy reports itself, and hit.body must be cleared
    // although the same RaycastHit held a body from the cast before.
    ASSERT_TRUE(world().raycast(vec3(-1, 0, 0), vec3(0, 0, 1), 10, mask({"Hueso"}), hit));
    EXPECT_EQ(hit.object->name(), "Suelto");
    EXPECT_FALSE(hit.body);
}

// Each change is undone before the next one and the wall is seen again, so a failure points to a
// single kind of change. There is no step() anywhere in between.
TEST_F(Casts, SeeLayerEnabledTriggerAndMoveChangesAtOnce) {
    loadScene(threeBoxes);
    auto* muro = find("Muro");
    auto* box = muro->getComponent<platform::BoxCollider>();
    RaycastHit hit;
    const auto onWall = mask({"Estatico"});
    // Captures hit by reference, so the checks after a call read the result of the latest cast.
    auto seesWall = [&] { return world().raycast(vec3(0, 0, 0), vec3(0, 0, 1), 10, onWall, hit); };
    ASSERT_TRUE(seesWall());

    muro->setLayer(layer("RealTimeLight"));
    EXPECT_FALSE(seesWall()) << "a layer change";
    muro->setLayer(layer("Estatico"));
    EXPECT_TRUE(seesWall());

    box->setEnabled(false);
    EXPECT_FALSE(seesWall()) << "a disabled collider";
    box->setEnabled(true);
    EXPECT_TRUE(seesWall());

    box->setTrigger(true);
    ASSERT_TRUE(seesWall()) << "a trigger is still hit";
    EXPECT_TRUE(hit.collider->isTrigger());
    box->setTrigger(false);

    muro->setActive(false);
    EXPECT_FALSE(seesWall()) << "a hidden object";
    muro->setActive(true);
    ASSERT_TRUE(seesWall());

    // The face moves to 1.2 - 0.5 = 0.7. Doubling the z scale below makes the half depth 1, which
    // brings it to 1.2 - 1 = 0.2.
    muro->transform().setPosition(vec3(0, 0, 1.2f));
    ASSERT_TRUE(seesWall()) << "a moved transform";
    EXPECT_NEAR(hit.distance, 0.7f, 1e-3);
    muro->transform().setLocalScale(vec3(1, 1, 2));
    ASSERT_TRUE(seesWall()) << "a scaled transform";
    EXPECT_NEAR(hit.distance, 0.2f, 1e-3);
}

// A body with a box around the origin and a hand ahead of it, and a wall
// beyond both.
const char* casterAndWall = R"({"objects": [
  {"name": "Cuerpo", "layer": "Elemento", "components": [{"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [2, 2, 2]}],
   "children": [{"name": "Mano", "layer": "Elemento", "position": [0, 0, 0.5], "components": [{"type": "SphereCollider", "radius": 0.3}]}]},
  {"name": "Muro", "layer": "Elemento", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]}
]})";

// The caster argument leaves out the colliders of that object's body, those on child objects
// included. Everything shares one layer, so the mask cannot do this work.
TEST_F(Casts, CastsFromInsideTheirCasterReportWhatLiesBeyondIt) {
    loadScene(casterAndWall);
    auto* caster = find("Cuerpo");
    const auto onLayer = mask({"Elemento"});
    RaycastHit hit;
    // The sweep starts inside the caster's box and passes its hand.
    ASSERT_TRUE(world().capsuleCast(vec3(0), 0.2f, 1, vec3(0, 0, 1), 5, onLayer, caster, hit));
    EXPECT_EQ(hit.object->name(), "Muro");
    // The wall's near face is at 3 - 0.1, and the capsule touches it one radius earlier, at 2.7.
    // Sweeps get a looser tolerance than rays.
    EXPECT_NEAR(hit.distance, 3 - 0.1f - 0.2f, 1e-2);
    EXPECT_LT(hit.normal.z, -0.99f);
    EXPECT_EQ(world().capsulePenetration(vec3(0), 0.2f, 1, onLayer, caster), vec3(0)) << "it overlaps only its caster";
    // So does a ray, which would otherwise meet the hand.
    ASSERT_TRUE(world().raycast(vec3(0), vec3(0, 0, 1), 10, onLayer, hit, caster));
    EXPECT_EQ(hit.object->name(), "Muro");
    EXPECT_NEAR(hit.distance, 2.9f, 1e-3);
    // Without a caster, the box is still skipped because it contains the origin, but the hand is
    // met, its surface starting at z = 0.5 - 0.3 = 0.2.
    ASSERT_TRUE(world().raycast(vec3(0), vec3(0, 0, 1), 10, onLayer, hit));
    EXPECT_EQ(hit.collider->object().name(), "Mano");
    // Another's casts see the caster's colliders.
    ASSERT_TRUE(world().capsuleCast(vec3(0, 0, -4), 0.2f, 1, vec3(0, 0, 1), 5, onLayer, find("Muro"), hit));
    EXPECT_EQ(hit.object->name(), "Cuerpo");
    // From z = -4 to the box face at -1 is 3, less the capsule's radius of 0.2.
    EXPECT_NEAR(hit.distance, 4 - 1 - 0.2f, 1e-2);
    // The capsule's centre lies 0.1 inside the box face at z = 1, so with another object as caster
    // a clear push-out must come back. Its direction is left open.
    EXPECT_GT(glm::length(world().capsulePenetration(vec3(0, 0, 0.9f), 0.2f, 1, onLayer, find("Muro"))), 0.05f);
}

// Colliders below plain objects, and one inside a kinematic body on another
// object: moves reach them only through their ancestors.
const char* family = R"({"objects": [
  {"name": "Abuelo", "children": [{"name": "Padre", "children": [
     {"name": "Muro", "layer": "Estatico", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]}]}]},
  {"name": "Otro", "position": [10, 0, 0]},
  {"name": "Cuerpo", "layer": "Estatico", "position": [-10, 0, 0], "components": [{"type": "RigidBody", "isKinematic": true}],
   "children": [{"name": "Mano", "layer": "Estatico", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}]}]}
]})";

TEST_F(Casts, SeeChangesOfAncestorsAndParentsAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> change;
        vec3 origin;            // the ray runs along +z from here
        const char* layer;      // the mask's one layer
        float distance;         // < 0: nothing hit
    };
    // Looks the object up at each call, because the table is built once but the scene is loaded
    // anew for each case; a stored reference would point into an earlier scene.
    auto at = [this](const char* name) -> platform::Transform& { return find(name)->transform(); };
    // Muro starts with its face at z = 1.5. Moving Abuelo by 1 gives 2.5; turning it by 180
    // degrees puts the near face at -2.5, which is 2.5 from an origin at -5; doubling its scale
    // puts the centre at 4 with half depth 1, so 3. Passing false to setParent keeps the local
    // values, so the box jumps to x = 10.
    const Case cases[] = {
        {"a moved grandparent", [&] { at("Abuelo").setPosition(vec3(0, 0, 1)); }, vec3(0), "Estatico", 2.5f},
        {"a turned grandparent", [&] { at("Abuelo").setEulerAngles(vec3(0, 180, 0)); }, vec3(0, 0, -5),
         "Estatico", 2.5f},
        {"a scaled grandparent", [&] { at("Abuelo").setLocalScale(vec3(2)); }, vec3(0), "Estatico", 3},
        {"a parent moved under another", [&] { at("Padre").setParent(&at("Otro"), false); },
         vec3(10, 0, 0), "Estatico", 1.5f},
        {"a collider moved under another", [&] { at("Muro").setParent(&at("Otro"), false); },
         vec3(10, 0, 0), "Estatico", 1.5f},
        {"the new parent of a collider moves",
         [&] {
             // Without the false argument the world position is kept, so Muro stays at x = 0
             // although its new parent is at x = 10. The step lets the world settle on the new
             // parent before that parent moves.
             at("Muro").setParent(&at("Otro"));
             step(1);
             at("Otro").setPosition(vec3(10, 0, 1));
         },
         vec3(0), "Estatico", 2.5f},
        {"the new grandparent of a collider moves",
         [&] {
             at("Abuelo").setParent(&at("Otro"));
             step(1);
             at("Otro").setPosition(vec3(10, 0, 1));
         },
         vec3(0), "Estatico", 2.5f},
        {"a layer change after a move", [&] {
             // Two changes are pending at the same cast: the new layer must not make the world
             // lose the earlier move.
             at("Abuelo").setPosition(vec3(0, 0, 1));
             find("Muro")->setLayer(layer("Elemento"));
         }, vec3(0), "Elemento", 2.5f},
        {"a layer change in a body", [&] { find("Mano")->setLayer(layer("Elemento")); },
         vec3(-10, 0, 0), "Elemento", 1.5f},
        {"a moved body carries its colliders", [&] { at("Cuerpo").setPosition(vec3(-10, 0, 1)); },
         vec3(-10, 0, 0), "Estatico", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so that no change carries over into the next.
        loadScene(family);
        RaycastHit hit;
        // Synced before the change, so that only the change can bring the collider along.
        ASSERT_TRUE(world().raycast(vec3(0), vec3(0, 0, 1), 10, mask({"Estatico"}), hit));
        // The second ray covers the collider inside the kinematic body, which the first, at x = 0,
        // cannot reach.
        ASSERT_TRUE(world().raycast(vec3(-10, 0, 0), vec3(0, 0, 1), 10, mask({"Estatico"}), hit));
        c.change();
        const bool seen = world().raycast(c.origin, vec3(0, 0, 1), 10, mask({c.layer}), hit);
        if (c.distance < 0) {
            EXPECT_FALSE(seen);
            continue;
        }
        ASSERT_TRUE(seen);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // Once a step has gone by, too.
        step(1);
        ASSERT_TRUE(world().raycast(c.origin, vec3(0, 0, 1), 10, mask({c.layer}), hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    }
}

// The mask has all bits set and boxes lie along +z, so a false result comes from the empty
// direction or reach, not from a lack of targets.
TEST_F(Casts, RejectEmptyDirectionsAndReaches) {
    loadScene(threeBoxes);
    RaycastHit hit;
    EXPECT_FALSE(world().raycast(vec3(0), vec3(0), 10, ~0u, hit));
    EXPECT_FALSE(world().raycast(vec3(0), vec3(0, 0, 1), 0, ~0u, hit));
    EXPECT_FALSE(world().raycast(vec3(0), vec3(0, 0, 1), -3, ~0u, hit));
    EXPECT_FALSE(world().linecast(vec3(0), vec3(0), ~0u, hit));
    // An endless reach is a long one.
    EXPECT_TRUE(world().raycast(vec3(0), vec3(0, 0, 1), std::numeric_limits<float>::infinity(), ~0u, hit));
}

}  // namespace
}  // namespace physics_tests
