#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tests/autoplay/Evasion.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace testing_support {

// Plays the game headless through the input a player has: the movement
// stick, the look delta of a mouse, the action, drop and crouch keys, and taps
// on shown widgets. What it knows of the house is what a player who has
// explored it knows: where things stand (their objects' positions), what the
// view ray shows (the element in view), what the hand carries, and what the
// screen shows. It never calls the game's code behind the input.
class Autoplayer {
public:
    static constexpr double frameSeconds = 0.02;

    Autoplayer(platform::Engine& engine, std::uint32_t seed);

    // One frame with the input chosen so far; false once the game has ended
    // (the engine asked to quit) or time stands still under an advertisement.
    bool frame();
    // Frames for this long, with the stick at rest.
    void wait(double seconds);
    // Frames until `done` is true, for at most `seconds`; what it returned.
    template <class Done>
    bool waitFor(double seconds, Done done) {
        // An interrupted frame ends the wait unasked: the scene may be gone.
        const double end = now() + seconds;
        while (!done()) {
            if (!frame()) return false;
            if (now() >= end) return done();
        }
        return true;
    }

    // Frames until `o` has stopped moving (an opening drawer, a falling prop).
    bool waitStill(const platform::SceneObject& o, double seconds);

    // Walks to a point of the floor (within `reach` metres, measured flat),
    // opening the doors in the way. False, with the reason in failure(), when it
    // can't get there in `seconds`.
    bool walkTo(const platform::vec3& target, float reach = 0.35f, double seconds = 90);
    // Turns the body and the view until the view points at `point`.
    bool lookAt(const platform::vec3& point, double seconds = 3);
    // Walks close to `target`, looks at it until the view ray shows it (or
    // `seen`, another object of it that the ray meets) and presses the action
    // button. False when the ray never showed it.
    bool use(const platform::SceneObject& target, double seconds = 120);
    bool use(const platform::SceneObject& target, const platform::SceneObject& seen, double seconds = 120);
    // Walks to where `target` can be seen, aims the view at it and fires the
    // weapon in the hands.
    // `aim`, if given, turns the point to hit into the point to look at (a
    // dart leaves below the eye and drops on its way).
    bool fireAt(const platform::SceneObject& target, std::function<platform::vec3(const platform::vec3&)> aim = {},
                double seconds = 120);
    // Opens what holds `item` (a drawer, a small door), then takes it into the hand.
    bool take(const platform::SceneObject& item, double seconds = 120);
    // Throws what the hand carries ahead along the view.
    bool throwCarried();
    // An item put down or thrown calls him to where it lands on the floor:
    // what the hand carries goes onto the top of a low piece of furniture
    // instead, near the way from here to `next` (a short detour at most).
    // False when it is still in the hand (nothing near to put it on).
    bool stowCarried(const platform::vec3& next);
    // Throws what the hand carries so that it comes down on `spot`, from
    // where the player stands; true if it lies there (not fallen below).
    bool throwOnto(const platform::vec3& spot);
    // A tap on a shown widget of the interface, by its name or, with
    // `prefix`, the first whose name starts with it.
    bool tap(const std::string& widget, bool prefix = false);

    // Random play for this long: the stick, the look, the action, throw,
    // crouch and fire keys, as a child at the controls would.
    void playAtRandom(double seconds);

    void pressKey(const std::string& key);

    // What the player perceives.
    // The screen shows the object of this name (a widget, the eyelids).
    bool shows(const std::string& name) const;
    // Frames until the eyes are open and the stick shows: he can move.
    bool waitAwake(double seconds);
    platform::vec3 feet() const;
    platform::vec3 eyes() const;
    float yaw() const;
    float pitch() const;
    // The object the view ray shows, if it shows an element.
    const platform::SceneObject* inView() const;
    // The object in the hand, if any.
    const platform::SceneObject* carried() const;
    // A point the view can aim at to see `o`: the centre of its collider.
    static platform::vec3 aimPoint(const platform::SceneObject& o);

    // Catches by the enemy so far. A catch interrupts what the player was
    // doing, and so does the enemy coming for him: frame() answers false
    // until resume(), which waits until he has woken up again or runs until
    // he has lost the enemy.
    int catches() const { return catches_; }
    bool interrupted() const { return interrupted_; }
    bool resume();
    // Runs from the enemy, to the places he can't reach first, until he has
    // lost the player; false when caught or still hunted after `seconds`.
    // With `noise`, a noise the player made there calls him: it keeps out of
    // his way and his sight until he has been there and gone on, and runs
    // as above if he comes for the player instead.
    bool evade(double seconds, std::optional<platform::vec3> noise = std::nullopt);
    // Times the enemy came for him, and times he got away.
    int threats() const { return threats_; }
    // Off: the player never looks out for the enemy (random play).
    void watchEnemy(bool on) { watchEnemy_ = on; }

    double now() const;
    const std::string& failure() const { return failure_; }
    // Every step it took, for a stuck run's report.
    const std::vector<std::string>& journal() const { return journal_; }
    void note(const std::string& line);

private:
    platform::Engine& engine_;
    std::mt19937 random_;
    std::string failure_;
    std::vector<std::string> journal_;
    platform::vec2 stick_{0};
    float degreesPerPixel_ = 0;  // learnt from the first turn
    int catches_ = 0, threats_ = 0;
    bool caught_ = false, interrupted_ = false;
    // A catch waits to be woken from; a threat, to be run from.
    bool pendingCatch_ = false, threatened_ = false, electrocuted_ = false;
    // He can move and look out: after waking up, until a catch.
    bool awake_ = false, evading_ = false, watchEnemy_ = true;
    Evasion evasion_;
    // The noises the player makes and hears himself make: a prop brushed
    // past that falls, the vise crushing its box. Each calls him to it.
    struct Loud {
        platform::Ref<platform::SceneObject> object;
        bool was = false;
    };
    std::vector<Loud> props_;
    Loud vise_;
    std::optional<platform::vec3> noise_;
    // A noise of the player's own this frame, where it calls him.
    std::optional<platform::vec3> heardOwnNoise();

    bool fail(const std::string& why);
    // Turns toward a yaw and pitch by one frame's mouse move; true when there.
    bool turnToward(float targetYaw, std::optional<float> targetPitch, float tolerance);
    // Standing points on the floor from which `o` can be seen, nearest first;
    // `everywhere`: every point of a fine grid around it.
    std::vector<platform::vec3> standingPoints(const platform::SceneObject& o, bool everywhere = false) const;
    // The stick at full tilt toward a point, whichever way the body faces.
    platform::vec2 stickToward(const platform::vec3& point) const;
    // Stands still while the enemy walks near the way ahead; true if it did.
    bool holdBack(const std::vector<platform::vec3>& corners, std::size_t next);
    // Where the stick as it is now moves the player, flat.
    platform::vec3 stickWorld() const;
    bool followPath(const std::vector<platform::vec3>& corners, const platform::vec3& target, float reach,
                    double deadline);
    // Opens a door in the way; `settle`, how long to stand while it swings.
    bool openWhatBlocks(double settle = 1.2);
    std::string sightReport(const platform::SceneObject& seen) const;
    // Through a hole to its other end, from the end the player stands at.
    bool crawlThrough(const platform::SceneObject& hole);
    bool dropThrough(const platform::SceneObject& floor);
};

}  // namespace testing_support
