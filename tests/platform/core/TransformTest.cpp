// Positions, rotations and the hierarchy.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/EngineFixture.h"

using platform::vec3;
using testing_support::EngineFixture;

namespace {
::testing::AssertionResult near(const vec3& a, const vec3& b, float eps = 1e-4f) {
    // Compares component by component: each of the three differences must be below eps, not the
    // distance between the points.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}
}  // namespace

TEST(EulerAngles, AppliedAboutZThenXThenY) {
    struct Case {
        vec3 euler;
        vec3 local;
        vec3 world;
    };
    // The rows with two angles settle the order. For {90, 90, 0}, X first takes up (0, 1, 0) to
    // forward (0, 0, 1), then Y takes that to (1, 0, 0). With Y first, up would stay put and X
    // would leave it at (0, 0, 1), so a swapped order fails.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw turns forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // positive pitch looks down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll lifts the right side
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},   // X first, then Y
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // Z first, then Y: up stays up
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // Z first, then X
    };
    for (const Case& c : cases) EXPECT_TRUE(near(platform::math::fromEuler(c.euler) * c.local, c.world)) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
}

TEST(EulerAngles, ReadBackInZeroTo360) {
    const vec3 cases[] = {{10, 20, 30}, {350, 200, 5}, {0, 270, 0}, {45, 0, 300}, {89, 10, 0}};
    for (const vec3& e : cases) {
        // Several triples can describe one rotation, so the angles read back are checked for their
        // range only, and the rotations are compared as quaternions.
        const vec3 back = platform::math::toEuler(platform::math::fromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Same rotation, whatever the triple.
        const auto a = platform::math::fromEuler(e), b = platform::math::fromEuler(back);
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good
        // as 1; hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
    }
    // -90 reads back as 270 by the wrap into 0 to 360. At this pitch yaw and roll turn about the
    // same axis, so the test also fixes that both read as 0, with a wider tolerance.
    EXPECT_TRUE(near(platform::math::toEuler(platform::math::fromEuler({-90, 0, 0})), {270, 0, 0}, 1e-3f));
}

class Transforms : public EngineFixture {};

TEST_F(Transforms, WorldValuesFollowTheParents) {
    auto& parent = engine().createObject("Padre");
    auto& child = engine().createObject("Hijo", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0)
    // and moved by the parent to (12, 0, 0).
    EXPECT_TRUE(near(child.transform().position(), {12, 0, 0}));
    EXPECT_TRUE(near(child.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(near(child.transform().lossyScale(), {2, 2, 2}));
    child.transform().setPosition({10, 4, 0});
    // The way back: the world offset from the parent is (0, 4, 0), the yaw leaves it alone and the
    // scale of 2 halves it.
    EXPECT_TRUE(near(child.transform().localPosition(), {0, 2, 0}));
    EXPECT_TRUE(near(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1}));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAsked) {
    auto& a = engine().createObject("A");
    auto& b = engine().createObject("B");
    a.transform().setPosition({1, 2, 3});
    b.transform().setPosition({5, 0, 0});
    b.transform().setEulerAngles({0, 180, 0});
    a.transform().setParent(&b.transform());
    // Under b, which stands at x = 5 and is turned half round, the offset (-4, 2, 3) becomes the
    // local position (4, 2, -3). The world position stays because the local one is worked out
    // anew.
    EXPECT_TRUE(near(a.transform().position(), {1, 2, 3}));
    EXPECT_EQ(b.transform().child(0), &a.transform());
    a.transform().setParent(nullptr, false);
    // Without a parent, local and world position are the same.
    EXPECT_TRUE(near(a.transform().position(), a.transform().localPosition()));
    EXPECT_FALSE(b.transform().setParent(&b.transform())) << "no cycles";
    a.transform().setParent(&b.transform());
    // a already hangs from b, so this would close a loop and make any walk up the parents endless.
    // setParent() answers false, as it does for an object made its own parent.
    EXPECT_FALSE(b.transform().setParent(&a.transform())) << "no cycles";
}

TEST_F(Transforms, LookAtAndDirections) {
    auto& o = engine().createObject("Ojo");
    o.transform().setPosition({0, 1, 0});
    o.transform().lookAt(vec3{0, 1, -5});
    // The target minus the position is (0, 0, -5), so forward is -Z. Up stays +Y, and the half
    // turn takes right to -X.
    EXPECT_TRUE(near(o.transform().forward(), {0, 0, -1}));
    EXPECT_TRUE(near(o.transform().up(), {0, 1, 0}));
    EXPECT_TRUE(near(o.transform().right(), {-1, 0, 0}));
    // The view direction is parallel to up here, so the usual cross product of the two is zero and
    // cannot be normalized.
    o.transform().lookAt(vec3{0, 10, 0});  // straight up: no NaN
    EXPECT_TRUE(near(o.transform().forward(), {0, 1, 0}));
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
    auto& root = engine().createObject("Casa");
    auto& a = engine().createObject("Cocina", &root);
    engine().createObject("Sala", &root);
    auto& c = engine().createObject("Cajon", &a);
    EXPECT_EQ(root.transform().find("Cocina/Cajon"), &c.transform());
    // Each ".." climbs one level: from Cajon to Cocina, then to Casa, and from there down to Sala.
    EXPECT_EQ(c.transform().find("../../Sala"), root.transform().child(1));
    EXPECT_EQ(root.transform().find("Nada"), nullptr);
    // Moves Cocina from place 0 to place 1, behind Sala. The order changes, the parent does not.
    a.transform().setSiblingIndex(1);
    EXPECT_EQ(root.transform().child(1), &a.transform());
    EXPECT_EQ(c.path(), "Casa/Cocina/Cajon");
}

TEST(VectorSlerp, AntiparallelVectorsStayFinite) {
    // Opposite vectors have no single arc between them, and the usual formula divides by the sine
    // of 180 degrees, which is zero. The direction of the halfway vector is left open; only its
    // finite unit length is required.
    const vec3 v = platform::math::slerp(vec3{1, 0, 0}, vec3{-1, 0, 0}, 0.5f);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(glm::length(v), 1.0f, 1e-4f);
}
