// The enemy's generated body, as the game loads it: every bone a kinematic
// body with its collider, tag and layer, joined to its parent, with the
// masses of a man; and a ragdoll that neither bursts apart when it goes
// physical nor comes apart when it falls.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/Hueso.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/tools/GeneratedFolder.h"

namespace {

using platform::RigidBody;
using platform::SceneObject;
using platform::vec3;

// GoogleTest builds a new fixture for each test, so each one calls loadBody() itself, and a body
// gone limp in one test is not handed to the next.
class GeneratedRig : public testing_support::EngineFixture {
protected:
    // The base fixture is built first, so engine() can be used here, and the game is set up before
    // any test loads a scene.
    GeneratedRig() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // The body alone, or standing on a floor.
    void loadBody(bool floor = false) {
        // The floor entry carries its own trailing comma, so the JSON stays valid with or without
        // it. Its box is 1 high and centred at y = -0.5, which puts the top at y = 0, the level
        // the falling test measures from.
        std::string scene = R"({"objects": [)";
        if (floor)
            scene += R"({"name": "Suelo", "layer": "Estatico", "position": [0, -0.5, 0],
                         "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},)";
        scene += R"({"name": "Enemigo", "children": [{"template": "generated/rigs/psicopata.json"}]}]})";
        loadScene(scene);
    }

    // Finds bones by tag, not by name or place in the tree, so an untagged bone would be missed.
    // The count of 17 and the comparison with the manifest are what reveal one. The pointers
    // belong to the scene.
    std::vector<SceneObject*> bones() {
        std::vector<SceneObject*> out;
        engine().forEachObject([&](SceneObject& o) {
            if (o.compareTag("Hueso")) out.push_back(&o);
        });
        return out;
    }

    // Keeps every line above or below Info, so warnings count as problems as well as errors.
    // Returning the texts lets a failed comparison print what was logged.
    std::vector<std::string> problemsInLog() const {
        std::vector<std::string> out;
        for (const auto& line : log().lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }

    // As the knock-out does it: the animator lets go, every bone physical.
    void goLimp(bool gravity) {
        // Needs loadBody() first, as the found object is used without a check. The animator is
        // turned off before the bones turn physical, so that it doesn't go on posing bones the
        // simulation should move.
        find("Cuerpo")->getComponent<platform::Animator>()->setEnabled(false);
        for (SceneObject* b : bones()) {
            auto* body = b->getComponent<RigidBody>();
            body->setKinematic(false);
            body->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
            // With gravity off, movement can come just from the bones pushing on each other or
            // from their joints, which is what the test of overlaps wants to see.
            body->setUseGravity(gravity);
        }
    }

    nlohmann::ordered_json manifest_ = readManifest(generatedRigs());
};

TEST_F(GeneratedRig, LoadsThroughTheSceneLoaderWithoutAWord) {
    loadBody();
    step(3);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure show the
    // offending messages.
    EXPECT_EQ(problemsInLog(), std::vector<std::string>{});
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
}

TEST_F(GeneratedRig, EveryBoneHasItsBodyColliderTagAndLayer) {
    loadBody();
    ASSERT_TRUE(manifest_.is_object());
    std::set<std::string> listed;
    for (const auto& b : manifest_["psicopata"]["bones"]) listed.insert(b["name"].get<std::string>());
    const std::vector<SceneObject*> found = bones();
    // The count is taken on the vector, because the set of names below would merge two bones that
    // share a name. 5 in the trunk and 4 limbs of 3 make 17.
    ASSERT_EQ(found.size(), 17u) << "pelvis, spine, chest, neck, head, two arms of three and two legs of three";
    const int layer = engine().project().layer("Hueso");
    // Stops at a negative layer number before it is compared with the bones' own layers.
    ASSERT_GE(layer, 0);
    std::set<std::string> names;
    for (SceneObject* b : found) {
        SCOPED_TRACE(b->name());
        names.insert(b->name());
        EXPECT_EQ(b->layer(), layer);
        const RigidBody* body = b->getComponent<RigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic()) << "animated until the knock-out";
        EXPECT_GT(body->mass(), 0.2f);
        const auto* collider = b->getComponent<platform::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger());
        EXPECT_NE(b->getComponent<encerrado::Hueso>(), nullptr);
        EXPECT_EQ(b->getComponent<platform::MeshRenderer>(), nullptr) << "the body's renderer draws it";
    }
    EXPECT_EQ(names, listed) << "the manifest lists the bones the template has";
    ASSERT_NE(find("Machete"), nullptr);
    // The machete is not one of the 17 bones. It hangs from the right hand as a child object and
    // so moves with it.
    EXPECT_EQ(find("Machete")->parent()->name(), "Mano derecha");
}

TEST_F(GeneratedRig, OneSkinnedRendererOnTheRootDrawsEveryBoneInTheOpaqueLook) {
    loadBody();
    SceneObject* root = find("Cuerpo");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->getComponent<platform::Animator>(), nullptr);
    const auto* body = root->getComponent<platform::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(manifest_.is_object());
    const auto& listed = manifest_["psicopata"]["bones"];
    // Must hold before the loops below, which use one index for both the renderer's parts and the
    // manifest's bones. The two lists must therefore agree in order as well as in length.
    ASSERT_EQ(body->partCount(), listed.size()) << "one part a bone";
    // The files the manifest names, as the scene's loader shares them.
    auto loaded = [&]<class T>(const nlohmann::ordered_json& entry) {
        std::string error;
        auto a = engine().assets().load<T>("generated/rigs/" + entry["file"].get<std::string>(), error);
        EXPECT_TRUE(a) << error;
        return a;
    };
    // The type can't be deduced from the argument, so a templated lambda has to be called through
    // operator() with the type spelled out.
    auto mesh = [&](const nlohmann::ordered_json& entry) { return loaded.operator()<platform::Mesh>(entry); };
    auto material = [&](const nlohmann::ordered_json& entry) { return loaded.operator()<platform::Material>(entry); };
    for (size_t i = 0; i < body->partCount(); ++i) {
        const std::string name = listed[i]["name"].get<std::string>();
        SCOPED_TRACE(name);
        ASSERT_NE(body->bone(i), nullptr);
        EXPECT_EQ(body->bone(i)->name(), name);
        EXPECT_TRUE(body->bone(i)->compareTag("Hueso"));
        // Compares the shared asset itself, not its vertices: an equal mesh loaded from another
        // file would fail.
        EXPECT_EQ(body->mesh(i), mesh(listed[i]["mesh"]))
            << "the bone's own look";
    }
    // One material, opaque, dresses every part; its see-through copy waits for the fade.
    const auto& looks = manifest_["psicopata"]["materials"];
    ASSERT_EQ(body->materialCount(), 1);
    EXPECT_EQ(body->material(0), material(looks["psicopata_albido"]));
    EXPECT_EQ(body->material(0)->blend(), platform::BlendMode::Opaque);
    // The material assigned is not necessarily the one drawn, so the first drawn material of each
    // part is checked as well.
    for (size_t i = 0; i < body->partCount(); ++i) EXPECT_EQ(body->drawnMaterials(i).front(), body->material(0));
    const auto veil = material(looks["psicopata_transparente"]);
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->blend(), platform::BlendMode::Transparent);
    // The same colour in both materials keeps the body from changing tint when the see-through one
    // takes over.
    EXPECT_EQ(veil->color(), body->material(0)->color());
    // The face and the weapon keep renderers of their own.
    for (const char* part : {"Ojos", "Boca superior", "Boca inferior", "Machete"}) {
        SCOPED_TRACE(part);
        ASSERT_NE(find(part), nullptr);
        EXPECT_NE(find(part)->getComponent<platform::MeshRenderer>(), nullptr);
    }
}

TEST_F(GeneratedRig, JointsHoldEachBoneToItsParentBone) {
    loadBody();
    step(2);
    // Which joint each kind of bone takes: balls where it swings every way,
    // hinges where it folds one way only.
    const std::map<std::string, std::string> kinds = {
        {"Columna", "cone"}, {"Pecho", "cone"}, {"Cuello", "cone"}, {"Cabeza", "cone"},
        {"Brazo izquierdo", "cone"}, {"Brazo derecho", "cone"}, {"Muslo izquierdo", "cone"}, {"Muslo derecho", "cone"},
        {"Antebrazo izquierdo", "hinge"}, {"Antebrazo derecho", "hinge"},
        {"Pierna izquierda", "hinge"}, {"Pierna derecha", "hinge"}};
    // Counted so that the total at the end proves the loop met all the joints; with no bones
    // found, the checks inside would pass without testing anything.
    int joints = 0;
    for (SceneObject* b : bones()) {
        SCOPED_TRACE(b->name());
        const auto* joint = b->getComponent<platform::Joint>();
        if (b->name() == "Cadera") {
            EXPECT_EQ(joint, nullptr) << "the ragdoll's root hangs from nothing";
            continue;
        }
        ASSERT_NE(joint, nullptr);
        ++joints;
        ASSERT_NE(b->parent(), nullptr);
        // The joint must agree with the scene tree: the body it connects to is that of the
        // object's direct parent, so a forearm tied to the chest would fail.
        EXPECT_EQ(joint->connectedBody(), b->parent()->getComponent<RigidBody>()) << "joined to its parent bone";
        EXPECT_TRUE(joint->isConnected());
        // The two anchors are the same point seen from either body, and at rest they may lie at
        // most a millimetre apart.
        EXPECT_LT(glm::length(joint->worldAnchor() - joint->connectedWorldAnchor()), 1e-3f);
        auto kind = kinds.find(b->name());
        // Hands and feet are not in the table: they need a joint to their parent, but its type is
        // left open.
        if (kind == kinds.end()) continue;
        if (kind->second == "cone") EXPECT_NE(dynamic_cast<const platform::ConeTwistJoint*>(joint), nullptr);
        else EXPECT_NE(dynamic_cast<const platform::HingeJoint*>(joint), nullptr);
    }
    // 17 bones less the pelvis, which has no joint.
    EXPECT_EQ(joints, 16);
}

TEST_F(GeneratedRig, WeighsAndStandsLikeAMan) {
    loadBody();
    step(1);
    float total = 0, head = 0, hand = 0, thigh = 0;
    for (SceneObject* b : bones()) {
        const float m = b->getComponent<RigidBody>()->mass();
        total += m;
        if (b->name() == "Cabeza") head = m;
        if (b->name() == "Mano derecha") hand = m;
        if (b->name() == "Muslo derecho") thigh = m;
    }
    EXPECT_GE(total, 70);
    EXPECT_LE(total, 90);
    // The manifest's mass is compared with the sum of the loaded bodies, with 0.05 of slack for
    // rounding.
    EXPECT_NEAR(manifest_["psicopata"]["mass"].get<double>(), total, 0.05);
    EXPECT_GT(thigh, head);
    EXPECT_GT(head, 5 * hand);
    // About 1.8 m from the soles to the top of the head.
    const vec3 head_ = find("Cabeza")->transform().position();
    EXPECT_GT(head_.y + 0.2f, 1.7f);
    EXPECT_LT(head_.y + 0.2f, 1.9f);
    // The foot's origin sits about 8 cm above the ground, within 1 cm, which puts the soles near y
    // = 0.
    for (const char* foot : {"Pie izquierdo", "Pie derecho"}) EXPECT_NEAR(find(foot)->transform().position().y, 0.08f, 0.01f);
    EXPECT_LT(find("Mano izquierda")->transform().position().x, 0) << "his left is -x";
}

TEST_F(GeneratedRig, OnlyTheLimbsEndsAreToBeGrabbed) {
    // Recorded in the manifest until the bone has a field for it.
    std::set<std::string> grabbed;
    for (const auto& b : manifest_["psicopata"]["bones"])
        if (b["tipo"] == "Agarrable") grabbed.insert(b["name"].get<std::string>());
    EXPECT_EQ(grabbed, (std::set<std::string>{"Antebrazo izquierdo", "Antebrazo derecho", "Mano izquierda", "Mano derecha",
                                              "Pierna izquierda", "Pierna derecha", "Pie izquierdo", "Pie derecho"}));
}

TEST_F(GeneratedRig, GoingLimpPushesNoBoneApart) {
    // Bones that are not joined must not overlap at rest, or the knock-out
    // would fling them apart.
    loadBody();
    step(2);
    std::map<std::string, vec3> before;
    // Taken after two steps and just before the bones let go, so the later distance measures what
    // the release did. Keying by name relies on the names being unique.
    for (SceneObject* b : bones()) before[b->name()] = b->transform().position();
    goLimp(false);
    step(25);
    for (SceneObject* b : bones()) {
        SCOPED_TRACE(b->name());
        // Both limits are needed: a bone may have moved little so far and still be speeding away,
        // or have stopped after a jump.
        EXPECT_LT(glm::length(b->transform().position() - before[b->name()]), 0.01f);
        EXPECT_LT(glm::length(b->getComponent<RigidBody>()->velocity()), 0.05f);
    }
}

TEST_F(GeneratedRig, FallsAsOneBodyAndComesToRestOnTheFloor) {
    loadBody(true);
    step(2);
    goLimp(true);
    // Given after goLimp(), once the chest is a physical body. The push along -z tips the figure
    // over, so the fall doesn't depend on how well it happens to balance.
    find("Pecho")->getComponent<RigidBody>()->setVelocity(vec3(0, 0, -1.5f));
    // Long enough for the fall and for settling, since the speed check below asks for rest and not
    // just for contact with the floor.
    stepSeconds(6);
    for (SceneObject* b : bones()) {
        SCOPED_TRACE(b->name());
        EXPECT_GT(b->transform().position().y, -0.02f) << "on the floor, not through it";
        EXPECT_LT(b->transform().position().y, 0.6f) << "lying down";
        EXPECT_LT(glm::length(b->getComponent<RigidBody>()->velocity()), 0.1f) << "at rest, not trembling";
        if (const auto* joint = b->getComponent<platform::Joint>()) {
            // Looser than the millimetre allowed in the standing pose: after a fall, with the
            // body's weight on the joints, 5 cm of give still counts as holding. The pelvis has no
            // joint and is skipped.
            EXPECT_LT(glm::length(joint->worldAnchor() - joint->connectedWorldAnchor()), 0.05f) << "the joint holds";
        }
    }
}

}  // namespace
