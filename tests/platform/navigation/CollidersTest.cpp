// The navigation mesh read from the physics colliders of a scene.
#include <gtest/gtest.h>

#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/physics/PhysicsModule.h"
#include "tests/support/EngineFixture.h"

class NavigationOverColliders : public testing_support::EngineFixture {
protected:
    NavigationOverColliders() {
        // Both modules go in before the scene is loaded, as its text names BoxCollider and
        // RigidBody, and the mesh is expected to be ready right after the load without a call to
        // build().
        platform::installPhysics(engine());
        platform::installNavigation(engine());
        // A floor, a wall across it with no gap, a dynamic crate and a trigger zone.
        loadScene(R"({"objects": [
          {"name": "Piso", "layer": "PisoAgente", "position": [0, -0.05, 0], "components": [{"type": "BoxCollider", "size": [12, 0.1, 6]}]},
          {"name": "Muro", "layer": "Estatico", "position": [0, 1.25, 0], "components": [{"type": "BoxCollider", "size": [0.2, 2.5, 6]}]},
          {"name": "Caja", "layer": "Elemento", "position": [-3, 0.3, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.6, 0.6, 0.6]}]},
          {"name": "Zona", "layer": "Ignore Raycast", "position": [3, 1, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}]}
        ]})");
    }
};

TEST_F(NavigationOverColliders, StaticCollidersBlockMovingOnesAndTriggersDoNot) {
    auto* mesh = engine().subsystem<platform::NavigationMesh>();
    ASSERT_TRUE(mesh->ready());
    auto path = mesh->findPath({-4, 0, 0}, {4, 0, 0});
    ASSERT_TRUE(path);
    // The wall is as deep as the floor, 6 m, so no way leads round it. The search still returns a
    // path, marked partial, whose last corner lies on the starting side, at x below 0.
    EXPECT_TRUE(path->partial) << "the wall splits the floor";
    EXPECT_LT(path->corners.back().x, 0.0f);
    EXPECT_TRUE(mesh->nearestPoint({-3, 0, 0})) << "the crate is no obstacle";
    auto inZone = mesh->nearestPoint({3, 0, 0});
    ASSERT_TRUE(inZone);
    // Comparing at the result's own height leaves only the horizontal distance. The zone covers x
    // from 2 to 4, so as an obstacle it would push the nearest point about 1 m away from its
    // centre, far more than 5 cm.
    EXPECT_LT(glm::distance(*inZone, platform::vec3(3, inZone->y, 0)), 0.05f) << "nor is the trigger";
}
