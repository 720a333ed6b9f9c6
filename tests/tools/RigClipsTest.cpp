// The generated clips and controllers, read by the game's own readers and
// played by its animator: the enemy's states move his bones and their
// colliders, the walk loops without a jump and keeps the planted foot
// still, the player's body clips lay the view down and end at rest, and
// the eyelids close and open in the time the eyelid routines give them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Project.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/UiRect.h"
#include "tests/support/EngineFixture.h"
#include "tests/tools/GeneratedFolder.h"

namespace {

using platform::AnimationClip;
using platform::SceneObject;
using platform::vec3;
namespace fs = std::filesystem;

// A failed load is recorded here with the reader's own message, but as a non-fatal failure: null
// still comes back, so callers must assert on the result before they use it.
std::shared_ptr<AnimationClip> loadClip(const std::string& file) {
    std::string error;
    auto clip = AnimationClip::load(generatedRigs() / file, error);
    EXPECT_NE(clip, nullptr) << file << ": " << error;
    return clip;
}

// The first match wins. The pointer aims into the clip's own track list, so it holds only while
// the clip is alive; null means that no track drives that channel of that path.
const AnimationClip::Track* trackOf(const AnimationClip& clip, const std::string& path, AnimationClip::Channel channel) {
    for (const auto& t : clip.tracks)
        if (t.path == path && t.channel == channel) return &t;
    return nullptr;
}

// A quaternion and its negative are the same rotation, hence the abs. Rounding can push the dot of
// two equal quaternions just above 1, where acos gives NaN, hence the min. A dot of 0.7071 gives 2
// * 45 = 90 degrees.
float angleBetween(const platform::quat& a, const platform::quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

platform::quat rotationAt(const AnimationClip::Track& t, double time) {
    return AnimationClip::toQuat(AnimationClip::sample(t, time));
}

// Ties the manifest of the generated folder to an engine set up as the game's. Tests ask the
// manifest which files, states and lengths an owner should have, then compare the answers with
// what the readers load or the animator plays.
class GeneratedClips : public testing_support::EngineFixture {
protected:
    // gtest builds a new fixture for each test, so the game's setup runs again on that test's
    // engine, before the body loads a scene.
    GeneratedClips() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // File names come back in manifest order and without a folder, ready for loadClip. An owner
    // with no clips gives an empty list.
    std::vector<std::string> clipFiles(const char* owner) {
        std::vector<std::string> out;
        for (const auto& c : manifest_[owner]["clips"]) out.push_back(c["file"].get<std::string>());
        return out;
    }
    // -1 marks a state the manifest doesn't list for this owner; no real clip has that length.
    double seconds(const char* owner, const std::string& state) {
        for (const auto& c : manifest_[owner]["clips"])
            if (c["state"] == state) return c["seconds"].get<double>();
        return -1;
    }
    // An unlisted state gives an empty name.
    std::string fileOf(const char* owner, const std::string& state) {
        for (const auto& c : manifest_[owner]["clips"])
            if (c["state"] == state) return c["file"].get<std::string>();
        return {};
    }

    // Kept non-const because the helpers index it with operator[], which on a mutable json object
    // adds a null entry for an unknown key. Looping over that null runs zero times.
    nlohmann::ordered_json manifest_ = readManifest(generatedRigs());
};

// Checks manifest and controllers against each other: the clips the states name must be exactly
// the clips listed, and the listed states and lengths must be what the readers find.
TEST_F(GeneratedClips, ControllersAndClipsLoadThroughTheReaders) {
    // Has to come first: indexing a null json by key would turn it into an object, and the
    // failures would then show up far from their cause.
    ASSERT_TRUE(manifest_.is_object());
    for (const char* owner : {"psicopata", "jugador", "parpado", "cargador_exterior", "puerta_final", "caja_fuerte", "baul",
                              "camara_final", "candado_rojo", "morza", "suelo_derrumbe", "pasar",
                              "caja_de_fusibles", "cortador_de_electricidad"}) {
        SCOPED_TRACE(owner);
        std::string error;
        auto controller = platform::AnimatorController::load(
            generatedRigs() / manifest_[owner]["controller"]["file"].get<std::string>(), error);
        ASSERT_NE(controller, nullptr) << error;
        std::set<std::string> clips;
        for (const auto& s : controller->states) {
            // Each state names a clip of this folder, as the game's data names it.
            ASSERT_EQ(s.clip.rfind("generated/rigs/", 0), 0u) << s.clip;
            // States name a clip by its path in the project while the manifest holds bare file
            // names, so the folder is cut off before the two are compared.
            clips.insert(fs::path(s.clip).filename().string());
        }
        const std::vector<std::string> listed = clipFiles(owner);
        // Compared as sets, so order doesn't matter and a clip shared by two states counts once. A
        // clip missing on either side fails.
        EXPECT_EQ(clips, std::set<std::string>(listed.begin(), listed.end()));
        for (const auto& entry : manifest_[owner]["clips"]) {
            auto clip = loadClip(entry["file"].get<std::string>());
            ASSERT_NE(clip, nullptr);
            // An exact comparison of doubles: the length in the clip file and the one in the
            // manifest must be the same number, with no rounding between them.
            EXPECT_EQ(clip->length, entry["seconds"].get<double>()) << entry["file"];
            EXPECT_GE(controller->stateIndex(entry["state"].get<std::string>()), 0) << entry["state"];
        }
    }
}

// Reduces the transitions to a map from the value tested to the name of the state reached, then
// compares the whole map, so an extra value fails just as a missing one does.
TEST_F(GeneratedClips, TheEnemysStatesAreChosenByEstado) {
    std::string error;
    auto c = platform::AnimatorController::load(generatedRigs() / "psicopata.controller.json", error);
    ASSERT_NE(c, nullptr) << error;
    ASSERT_GE(c->parameterIndex("Estado"), 0);
    std::map<int, std::string> byValue;
    for (const auto& t : c->transitions) {
        // The map below reads conditions[0] alone, so a transition with none or with several must
        // stop the test here.
        ASSERT_EQ(t.conditions.size(), 1u);
        EXPECT_EQ(t.from, platform::AnimatorController::anyState);
        // The target is stored as an index into the states. Two transitions on the same value
        // would leave the later one in the map.
        byValue[t.conditions[0].value] = c->states[static_cast<size_t>(t.to)].name;
    }
    EXPECT_EQ(byValue, (std::map<int, std::string>{{0, "Caminar"}, {1, "Alerta"}, {2, "Atacar"}}));
}

// Resolves the track paths against the real body template, so a bone renamed in the template but
// not in the clips, or the other way round, is caught here.
TEST_F(GeneratedClips, EveryEnemyTrackKeysABonesPositionOrRotation) {
    loadScene(R"({"objects": [{"template": "generated/rigs/psicopata.json"}]})");
    // Track paths are relative to the object that carries the animator, so lookups start at Cuerpo
    // and not at the scene's root.
    platform::Transform& root = find("Cuerpo")->transform();
    for (const std::string& file : clipFiles("psicopata")) {
        SCOPED_TRACE(file);
        auto clip = loadClip(file);
        ASSERT_NE(clip, nullptr);
        std::map<std::string, std::set<AnimationClip::Channel>> keyed;
        for (const auto& t : clip->tracks) {
            platform::Transform* target = root.find(t.path);
            ASSERT_NE(target, nullptr) << t.path;
            EXPECT_TRUE(target->object().compareTag("Hueso")) << t.path;
            // Gathers channels by path: a bone with a position and a rotation track becomes one
            // entry holding two channels.
            keyed[t.path].insert(t.channel);
        }
        EXPECT_EQ(keyed.size(), 17u) << "every bone";
        // Set equality works both ways: a bone lacking one of the two channels fails, and so does
        // one that is also keyed on a third.
        for (const auto& [path, channels] : keyed)
            EXPECT_EQ(channels, (std::set<AnimationClip::Channel>{AnimationClip::Channel::Position,
                                                                   AnimationClip::Channel::Rotation}))
                << path;
    }
}

// Two checks make a loop smooth: the last key must equal the first, which covers the seam, and no
// short stretch in between may turn a bone too far.
TEST_F(GeneratedClips, LoopsCloseOnThemselvesAndNeverJump) {
    for (const std::string& file : clipFiles("psicopata")) {
        SCOPED_TRACE(file);
        auto clip = loadClip(file);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->loop);
        for (const auto& t : clip->tracks) {
            SCOPED_TRACE(t.path);
            const auto& first = t.keys.front().value;
            const auto& last = t.keys.back().value;
            // The last key must lie on the clip's end. If it came earlier, the pose would stand
            // still until the loop wraps.
            EXPECT_EQ(t.keys.back().time, clip->length);
            // Raw key values are compared, which is stricter than comparing orientations: a
            // rotation that ends on the negated quaternion fails although it looks the same.
            EXPECT_LT(glm::length(first - last), 1e-5f) << "the end is the start";
            // The windows are 0.05 s long and start every 0.025 s, so they overlap by half. The
            // last is cut at the clip's end: in a 1 s clip, the start at 0.975 is compared with
            // 1.0.
            if (t.channel == AnimationClip::Channel::Rotation) {
                // Even the blow turns no bone 90 degrees in a twentieth of
                // a second: anything faster is a jump.
                for (double time = 0; time < clip->length; time += 0.025)
                    EXPECT_LT(angleBetween(rotationAt(t, time), rotationAt(t, std::min(clip->length, time + 0.05))), 90.0f)
                        << "at " << time;
            }
        }
    }
}

// Samples the hinged bones' rotation tracks every 0.01 s, turns each pose into a signed angle and
// holds it against the limits of the HingeJoint on the template's own bone.
TEST_F(GeneratedClips, HingedBonesBendOnlyWithinTheirJointsLimits) {
    // A knock-out can come at any moment of a walk or an alert: a pose past
    // a hinge's limit would snap the limb when the bones go limp.
    loadScene(R"({"objects": [{"template": "generated/rigs/psicopata.json"}]})");
    platform::Transform& root = find("Cuerpo")->transform();
    int hinges = 0;
    for (const std::string& file : clipFiles("psicopata")) {
        SCOPED_TRACE(file);
        auto clip = loadClip(file);
        ASSERT_NE(clip, nullptr);
        for (const auto& t : clip->tracks) {
            if (t.channel != AnimationClip::Channel::Rotation) continue;
            // The joint is looked up by the track's path, which must resolve in the template.
            // Bones without a hinge are skipped.
            const auto* hinge = root.find(t.path)->object().getComponent<platform::HingeJoint>();
            if (!hinge) continue;
            ++hinges;
            // The angle below is read from q.x and q.w, which is right only for a hinge about the
            // local x axis.
            ASSERT_EQ(hinge->axis(), vec3(1, 0, 0)) << t.path;
            for (double time = 0; time <= clip->length; time += 0.01) {
                const platform::quat q = rotationAt(t, time);
                // With y and z near zero the quaternion is a pure turn about x; otherwise the
                // single angle below wouldn't describe the pose.
                EXPECT_LT(glm::length(vec3(0, q.y, q.z)), 1e-3f) << t.path << " turns only about its hinge";
                // For a turn by a about x, q.x is sin(a/2) and q.w is cos(a/2). atan2 keeps the
                // sign that angleBetween drops: x = -0.5 with w = 0.866 gives -60 degrees.
                const float angle = glm::degrees(2 * std::atan2(q.x, q.w));
                // Half a degree of slack lets a pose rest on the limit itself without failing on
                // rounding.
                EXPECT_GE(angle, hinge->minAngle - 0.5f) << t.path << " at " << time;
                EXPECT_LE(angle, hinge->maxAngle + 0.5f) << t.path << " at " << time;
            }
        }
    }
    // One count per clip and hinged bone, 24 in all. Without it the test would pass if the lookup
    // found no hinge and the loops skipped everything.
    EXPECT_EQ(hinges, 4 * 6);
}

// Puts the body under a parent, Enemigo, so that a test can carry the whole figure through the
// scene while the animator on Cuerpo moves the bones below it.
class EnemyInScene : public GeneratedClips {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use animator_
    // without checking it.
    void SetUp() override {
        loadScene(R"({"objects": [
          {"name": "Enemigo", "children": [{"template": "generated/rigs/psicopata.json"}]}]})");
        animator_ = find("Cuerpo")->getComponent<platform::Animator>();
        ASSERT_NE(animator_, nullptr);
    }
    // World positions of the objects tagged Hueso, keyed by name. The names must differ, since a
    // repeated one would overwrite the earlier entry.
    std::map<std::string, vec3> bonePositions() {
        std::map<std::string, vec3> out;
        engine().forEachObject([&](SceneObject& o) {
            if (o.compareTag("Hueso")) out[o.name()] = o.transform().position();
        });
        return out;
    }
    // The bone's collider, found by rays aimed at where the bone now is.
    bool colliderIsAt(const std::string& bone) {
        // The named object must exist and carry a collider; neither is checked here.
        SceneObject* o = find(bone);
        const auto* collider = o->getComponent<platform::Collider>();
        // The collider's centre is local to the bone, so it goes through the bone's current
        // transform to become a point in the world.
        const vec3 aim = o->transform().transformPoint(collider->center());
        const std::uint32_t mask = engine().project().layerMask({"Hueso"});
        auto* world = platform::PhysicsWorld::of(engine());
        // Another bone may stand in front of this one from some side, so six directions are tried
        // and one clear hit is enough.
        for (vec3 dir : {vec3(1, 0, 0), vec3(-1, 0, 0), vec3(0, 0, 1), vec3(0, 0, -1), vec3(0, 1, 0), vec3(0, -1, 0)}) {
            platform::RaycastHit hit;
            // The ray starts 2 m before the aim and reaches 0.2 m past it. Aimed down at a centre
            // 1 m high, it runs from y = 3 to y = 0.8. The first thing hit must be this very bone.
            if (world->raycast(aim - dir * 2.0f, dir, 2.2f, mask, hit) && hit.object.get() == o) return true;
        }
        return false;
    }
    // Not owned: it belongs to the scene loaded in SetUp.
    platform::Animator* animator_ = nullptr;
};

// Takes the Quieto pose as a baseline, then drives each value of Estado, measures how far the
// bones went from that baseline and probes the colliders at the new places.
TEST_F(EnemyInScene, EachEstadoMovesTheBonesAndTheirCollidersFollow) {
    step(2);
    EXPECT_EQ(animator_->currentState(), "Quieto") << "before any state he only breathes";
    // Taken before Estado is first set; all later distances are measured from this pose.
    const std::map<std::string, vec3> idle = bonePositions();
    std::map<int, std::map<std::string, vec3>> poses;
    // A moment of each state where it is well under way: mid stride, looking
    // aside, the blade up.
    const std::map<int, std::pair<std::string, double>> states = {{0, {"Caminar", 0.3}}, {1, {"Alerta", 1.5}}, {2, {"Atacar", 0.45}}};
    for (const auto& [estado, expected] : states) {
        SCOPED_TRACE(expected.first);
        animator_->setInteger("Estado", estado);
        // Half a second for the parameter to carry the animator into the new state before its name
        // is checked.
        stepSeconds(0.5);
        EXPECT_EQ(animator_->currentState(), expected.first);
        // The moment to look at is counted from this call, not from when Estado was set, so the
        // time spent in the transition doesn't shift the pose.
        animator_->play(expected.first);
        stepSeconds(expected.second);
        poses[estado] = bonePositions();
        float moved = 0;
        std::string most;
        // Finds the bone that went farthest, so that its collider is probed below along with the
        // three fixed ones. at() throws if a bone was absent from the baseline.
        for (const auto& [name, p] : poses[estado])
            if (glm::length(p - idle.at(name)) > moved) {
                moved = glm::length(p - idle.at(name));
                most = name;
            }
        EXPECT_GT(moved, 0.1f) << "the pose differs from standing still";
        // Kinematic bones follow their animated transforms.
        for (const char* b : {"Mano derecha", "Cabeza", "Pie izquierdo", most.c_str()}) EXPECT_TRUE(colliderIsAt(b)) << b;
    }
    EXPECT_GT(poses[2]["Antebrazo derecho"].y, poses[2]["Cabeza"].y + 0.1f) << "the blade goes up over his head";
    // The loop compares each state with standing still; this keeps the walk and the alert apart
    // from each other as well.
    EXPECT_GT(glm::length(poses[0]["Pie izquierdo"] - poses[1]["Pie izquierdo"]), 0.1f);
}

// Moves the parent forward at a constant speed while the clip swings the feet. If the two agree, a
// foot on the floor has a constant world z.
TEST_F(EnemyInScene, TheWalkingFootStaysPutAtTheSpeedTheGameGivesIt) {
    // The game plays the walk at 1.23 times the agent's speed: at clip speed
    // 1 the body goes 1 / 1.23 m a second, and a planted foot must not slide.
    animator_->setInteger("Estado", 0);
    // Lets the change into Caminar pass before measuring, so that no blended pose counts as a
    // slide.
    stepSeconds(1.0);
    animator_->play("Caminar");
    const float speed = 1 / 1.23f;
    SceneObject* enemy = find("Enemigo");
    float worstSlide = 0;
    std::map<std::string, vec3> planted;
    const double dt = 0.02;
    // 150 frames of 0.02 s are 3 s of walking, and at 1 / 1.23 = 0.813 m a second that is about
    // 2.44 m.
    for (int frame = 0; frame < 150; ++frame) {
        // The body moves before the step, so the positions read afterwards hold both this frame's
        // travel and this frame's pose.
        enemy->transform().setPosition(enemy->transform().position() + vec3(0, 0, speed * dt));
        step(1, dt);
        for (const char* foot : {"Pie izquierdo", "Pie derecho"}) {
            const vec3 p = find(foot)->transform().position();
            // A foot whose origin is lower than 8.5 cm counts as planted; at or above that it is
            // in the air.
            if (p.y < 0.085f) {
                // Down on the floor: it must stay where it landed.
                if (!planted.count(foot)) planted[foot] = p;
                // Only z matters, the direction of travel. The distance is taken from the landing
                // point, not from the last frame, so a slow creep adds up and is seen.
                worstSlide = std::max(worstSlide, std::abs(p.z - planted[foot].z));
            } else {
                // Forgetting the old spot lets the next landing set a new one; otherwise a whole
                // stride would be counted as a slide.
                planted.erase(foot);
            }
        }
    }
    EXPECT_LT(worstSlide, 0.03f);
    // Makes sure the figure did travel, since feet that stay put prove nothing if the body stood
    // still.
    EXPECT_GT(enemy->transform().position().z, 2.0f);
}

// Reads the keys directly, without a scene: the torso must finish at zero offset and no turn, so
// that nothing of the clip remains in the view afterwards.
TEST_F(GeneratedClips, BodyClipsLayTheViewDownAndEndAtRest) {
    // The path of the animated object comes from the manifest, so the test follows the clips if
    // that object is renamed.
    const std::string torso = manifest_["jugador"]["animates"].get<std::string>();
    for (const char* state : {"Morir", "Morir_2", "Electrocutar", "Examinar"}) {
        SCOPED_TRACE(state);
        auto clip = loadClip(fileOf("jugador", state));
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->loop);
        const auto* position = trackOf(*clip, torso, AnimationClip::Channel::Position);
        const auto* rotation = trackOf(*clip, torso, AnimationClip::Channel::Rotation);
        ASSERT_NE(position, nullptr);
        ASSERT_NE(rotation, nullptr);
        EXPECT_EQ(clip->tracks.size(), 2u) << "the clips touch nothing the look turns";
        EXPECT_EQ(vec3(position->keys.back().value), vec3(0)) << "ends at rest";
        // platform::quat takes w first, so (1, 0, 0, 0) is no rotation at all.
        EXPECT_LT(angleBetween(AnimationClip::toQuat(rotation->keys.back().value), platform::quat(1, 0, 0, 0)), 1e-3f);
        // Death strikes a man on his feet; waking up starts on the floor.
        if (std::string(state) != "Examinar") {
            EXPECT_EQ(vec3(position->keys.front().value), vec3(0)) << "starts from rest";
        }
    }
    // Waking up ends before movement comes back, 7.8 s after it starts.
    EXPECT_LE(seconds("jugador", "Examinar"), 7.8);
}

// Plays the same clips through an animator and watches the camera, which hangs below the torso and
// is carried along by it.
TEST_F(GeneratedClips, TheViewGoesDownToTheFloorAndBackToRest) {
    // The player's body as the clips expect it: the animator on the body
    // model at his feet, the torso below it and the camera at eye height.
    loadScene(R"({"objects": [
      {"name": "Jugador", "position": [0, 0.9, 0], "children": [
        {"name": "Pivote", "children": [
          {"name": "Cuerpo", "position": [0, -0.9, 0],
           "components": [{"type": "Animator", "controller": "generated/rigs/jugador.controller.json"}],
           "children": [{"name": "Torso", "children": [{"name": "Camara", "position": [0, 1.55, 0]}]}]}]}]}]})");
    auto* animator = find("Cuerpo")->getComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
    // Crouched, the controller holds the camera lower over the torso.
    const std::map<std::string, float> eye = {{"Morir", 1.55f}, {"Morir_2", 0.75f}, {"Electrocutar", 1.55f}};
    platform::Transform& camera = find("Camara")->transform();
    for (const auto& [state, height] : eye) {
        SCOPED_TRACE(state);
        // The clips move the torso and not the camera, so this local height stays as set and
        // stands in for the player's posture.
        camera.setLocalPosition(vec3(0, height, 0));
        animator->rebind();
        animator->play(state);
        stepSeconds(3);
        const vec3 lying = camera.position();
        // Together with the next line this holds the eye between 0.1 and 0.5 m after 3 s.
        EXPECT_LT(lying.y, 0.5f) << "down near the floor";
        EXPECT_GT(lying.y, 0.1f) << "but not under it";
        EXPECT_LT(glm::length(glm::vec2(lying.x, lying.z)), 0.6f) << "where he stood, not across the room";
        // Plays what is left after the first 3 s, plus 0.1 s to be past the end. A 6 s clip would
        // be stepped for another 3.1 s.
        stepSeconds(seconds("jugador", state) - 3 + 0.1);
        // Cuerpo's -0.9 cancels Jugador's 0.9, so at rest the camera's world height equals its
        // local one.
        EXPECT_LT(glm::length(camera.position() - vec3(0, height, 0)), 1e-3f) << "back at rest";
    }
    // Waking up starts sitting on the floor and ends on his feet.
    camera.setLocalPosition(vec3(0, 1.55f, 0));
    animator->rebind();
    animator->play("Examinar");
    step(1);
    // One frame in, the eye must already be low: this clip begins in its lowered pose instead of
    // sinking into it.
    EXPECT_LT(camera.position().y, 0.9f);
    stepSeconds(seconds("jugador", "Examinar"));
    EXPECT_LT(glm::length(camera.position() - vec3(0, 1.55f, 0)), 1e-3f);
}

TEST_F(GeneratedClips, TheCrawlDucksTheViewWhileTheGlideLastsAndIsAtRestBeforeItsAnimatorStops) {
    // The crawl's animator sits on the body object above the camera; the
    // glide lasts 1.2 s and the animator is switched off 1.5 s after the press.
    loadScene(R"({"objects": [
      {"name": "Jugador", "position": [0, 0.9, 0], "children": [
        {"name": "Cuerpo", "components": [{"type": "Animator", "controller": "generated/rigs/pasar.controller.json"}],
         "children": [{"name": "Camara", "position": [0, 0.65, 0]}]}]}]})");
    auto* animator = find("Cuerpo")->getComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->check(), std::vector<std::string>{});
    EXPECT_LE(seconds("pasar", "Pasar"), 1.5);
    platform::Transform& camera = find("Camara")->transform();
    animator->play("Pasar");
    // 10 lies above any height the camera reaches here, so the first frame replaces it; -1 means
    // that the camera hasn't yet been seen low.
    double low = 10, lowFrom = -1, lowUntil = -1;
    for (double t = 0.02; t < 1.5; t += 0.02) {
        step();
        const double y = camera.position().y;
        low = std::min(low, y);
        // At rest the camera is at 0.9 + 0.65 = 1.55 m. Under 0.8 m counts as ducked, and the
        // first and last such moments are kept.
        if (y < 0.8) {
            if (lowFrom < 0) lowFrom = t;
            lowUntil = t;
        }
    }
    EXPECT_LT(low, 0.75) << "down to crawling height";
    EXPECT_GT(low, 0.5) << "not into the floor";
    EXPECT_LT(lowFrom, 0.3) << "down as soon as the glide starts";
    EXPECT_GT(lowUntil, 1.0) << "and down while it lasts";
    // The loop stops just short of 1.5 s, so the view must be back before the animator is switched
    // off, or it would stay tilted or low.
    EXPECT_LT(glm::length(camera.position() - vec3(0, 1.55f, 0)), 1e-3f) << "up again at rest";
    EXPECT_LT(angleBetween(camera.rotation(), platform::quat(1, 0, 0, 0)), 1e-2f);
}

// Works on the keys alone: the lids start shut, shut at least once more on the way and are fully
// open shortly before the end.
TEST_F(GeneratedClips, EyelidsCloseAndOpenInTheTimesOfTheEyelidRoutines) {
    // The routines hide the overlay 5.6667 s after the scene starts and
    // 5.33333 s after a blink begins.
    EXPECT_DOUBLE_EQ(seconds("parpado", "Parpado1"), 5.6667);
    EXPECT_DOUBLE_EQ(seconds("parpado", "Parpado2"), 5.33333);
    for (const char* state : {"Parpado1", "Parpado2"}) {
        SCOPED_TRACE(state);
        auto clip = loadClip(fileOf("parpado", state));
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->tracks.size(), 2u);
        std::map<std::string, const AnimationClip::Track*> lids;
        for (const auto& t : clip->tracks) {
            EXPECT_EQ(t.component, "UiRect");
            EXPECT_EQ(t.property, "anchoredPosition");
            lids[t.path] = &t;
        }
        // operator[] gives null for a path the clip doesn't have, and the assert below catches
        // that.
        const auto* up = lids["Parpado superior"];
        const auto* down = lids["Parpado inferior"];
        ASSERT_TRUE(up && down);
        EXPECT_EQ(vec3(up->keys.front().value), vec3(0)) << "closed at the start";
        EXPECT_EQ(vec3(down->keys.front().value), vec3(0));
        // Open (each lid slid by its own height, 400) before the overlay is hidden.
        EXPECT_FLOAT_EQ(AnimationClip::sample(*up, clip->length - 0.2).y, -400);
        // Sampled 0.2 s early, at 5.4667 s for Parpado1 and 5.13333 s for Parpado2, so the last
        // opening has to be over by then.
        EXPECT_FLOAT_EQ(AnimationClip::sample(*down, clip->length - 0.2).y, 400);
        // And shut again at least once on the way: a blink.
        bool reopened = false, shutAgain = false;
        // The clip starts shut, so the lid must first pass 100 before a value under 60 counts as
        // shutting again: 0, 150, 40 is a blink, while 0, 40 is not.
        for (double t = 0; t < clip->length; t += 0.05) {
            const float y = AnimationClip::sample(*down, t).y;
            if (y > 100) reopened = true;
            if (reopened && y < 60) shutAgain = true;
        }
        EXPECT_TRUE(shutAgain);
    }
}

// Plays the clips on the HUD template itself, whose Parpado object is switched on and given the
// animator by the overrides.
TEST_F(GeneratedClips, EyelidsSlideTheHudsLidPictures) {
    // The lids move through their rectangles' anchored position.
    loadScene(R"({"objects": [{"template": "templates/jugador/hud.json", "overrides": {"Parpado": {"active": true,
        "components": [{"type": "Animator", "controller": "generated/rigs/parpado.controller.json"}]}}}]})");
    EXPECT_EQ(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), std::vector<std::string>{});
    auto* animator = find("Parpado")->getComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    auto* upper = find("Parpado superior")->getComponent<platform::ui::UiRect>();
    auto* lower = find("Parpado inferior")->getComponent<platform::ui::UiRect>();
    step(1);
    EXPECT_EQ(animator->currentState(), "Parpado1");
    EXPECT_EQ(upper->anchoredPosition, platform::vec2(0)) << "the scene starts with the eyes shut";
    // Still inside Parpado1, which lasts 5.6667 s, so the open pose is checked before the overlay
    // would be hidden.
    stepSeconds(5.5);
    EXPECT_EQ(upper->anchoredPosition, platform::vec2(0, -400));
    EXPECT_EQ(lower->anchoredPosition, platform::vec2(0, 400));
    animator->play("Parpado2");
    step(1);
    EXPECT_LT(glm::length(upper->anchoredPosition), 1.0f) << "a blink starts shut";
    // With the frame above this stays short of the blink's 5.33333 s.
    stepSeconds(5.2);
    EXPECT_EQ(upper->anchoredPosition, platform::vec2(0, -400)) << "and is open when the overlay is hidden";
}

}  // namespace

// Reads the tracks of the two loader clips as on and off switches: all parts off at the start of
// Espera, and in Cargar a steady background with the dots adding up.
TEST_F(GeneratedClips, TheIntrosLoaderWaitsUnseenThenShowsBlackWithItsDotsInTurn) {
    // Visibility is keyed as a number in x, so anything over one half counts as shown.
    auto shownAt = [](const AnimationClip::Track* t, double time) { return AnimationClip::sample(*t, time).x > 0.5f; };
    // The map points into the clip's tracks, so the clip must outlive it.
    auto tracksOf = [](const AnimationClip& clip) {
        std::map<std::string, const AnimationClip::Track*> parts;
        for (const auto& t : clip.tracks) parts[t.path] = &t;
        return parts;
    };
    auto waiting = loadClip(fileOf("cargador_exterior", "Espera"));
    ASSERT_NE(waiting, nullptr);
    auto parts = tracksOf(*waiting);
    for (const char* part : {"Fondo", "Punto 1", "Punto 2", "Punto 3"}) {
        ASSERT_TRUE(parts[part]) << part;
        EXPECT_FALSE(shownAt(parts[part], 0)) << part;
    }

    auto loading = loadClip(fileOf("cargador_exterior", "Cargar"));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->loop);
    parts = tracksOf(*loading);
    ASSERT_TRUE(parts["Fondo"] && parts["Punto 1"] && parts["Punto 2"] && parts["Punto 3"]);
    int lit[4] = {0, 0, 0, 0};  // frames with 0, 1, 2 and 3 dots
    // Samples fall at 0.01, 0.03, 0.05 and so on, in the middle of each 0.02 s step.
    for (double t = 0.01; t < loading->length; t += 0.02) {
        EXPECT_TRUE(shownAt(parts["Fondo"], t)) << t;
        const bool a = shownAt(parts["Punto 1"], t), b = shownAt(parts["Punto 2"], t), c = shownAt(parts["Punto 3"], t);
        // Fails when the second dot is lit without the first. With the next line this leaves four
        // patterns: none, the first, the first two, or all three.
        EXPECT_TRUE(a || !b) << "the dots light from the first, at " << t;
        EXPECT_TRUE(b || !c) << t;
        // The bools add up to the number of lit dots: first and second on gives lit[2].
        ++lit[a + b + c];
    }
    for (int n = 0; n < 4; ++n) EXPECT_GT(lit[n], 0) << n << " dots";
}
