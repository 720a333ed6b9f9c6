#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class NavigationMesh;
class SceneObject;
}  // namespace platform

namespace testing_support {

// What a player knows and perceives of the enemy, and where to run from him.
// The ears tell where he is while his steps can be heard and whether he hunts
// (the chase music); the eyes tell which way he looks when he is in sight.
// Where to run comes from the floor a player has walked: the places he can
// reach before the enemy does, the farther from him the better.
class Evasion {
public:
    // His steps carry this far, through floors and walls.
    static constexpr float hearing = 14.0f;
    // The player's running speed, as the stick at full tilt moves him.
    static constexpr float playerSpeed = 3.5f;

    explicit Evasion(platform::Engine& engine);

    struct Enemy {
        platform::vec3 at{0};       // his feet
        platform::vec3 facing{0};   // flat, where he looks
        bool seen = false;          // in the player's sight
        bool hunting = false;       // the chase music plays
        bool down = false;          // lying knocked out
    };
    // What the player can tell of him from `eyes`; nothing when he is out of
    // earshot and out of sight (or not in the house).
    std::optional<Enemy> perceive(const platform::vec3& eyes) const;

    // He hunts the player, or is close, or walks this way with the player in
    // his sight: time to run.
    bool danger(const platform::vec3& feet, const platform::vec3& eyes);
    // He walks (not hunting) near the way ahead, from `feet` through the
    // corners of `way` from `next` on: better to let him pass than to walk
    // into him.
    bool inTheWay(const platform::vec3& feet, const platform::vec3& eyes, const std::vector<platform::vec3>& way,
                  std::size_t next);
    // He has lost the player and is not close.
    bool safe(const platform::vec3& feet, const platform::vec3& eyes);

    // The point of the floor to run to from `feet`, with the reason, or none.
    struct Refuge {
        platform::vec3 at{0};
        float margin = 0;   // seconds the player is ahead of him on the worst point of the way
        float apart = 0;    // his walk to it, metres
        std::vector<platform::vec3> way;  // the corners of the player's way there
        // A hole to crawl through from there, where he cannot follow.
        const platform::SceneObject* crawl = nullptr;
    };
    // `current`: the place run to so far, kept unless another is clearly better.
    std::optional<Refuge> refuge(const platform::vec3& feet, const platform::vec3& eyes,
                                 const std::optional<platform::vec3>& current = std::nullopt);

    // A noise made at `noise` calls him there, by his shortest way: the point
    // to wait at meanwhile, off his way and out of his sight there, that the
    // player reaches without meeting him on the way. `current`, as for refuge.
    // His way is reckoned from where he is heard or seen; out of earshot, he
    // is taken to come from the middle of the house, where its ways meet.
    std::optional<Refuge> hideout(const platform::vec3& feet, const platform::vec3& noise,
                                  const std::optional<platform::vec3>& current = std::nullopt);
    // The seconds his walk to `to` takes, from where he is heard or seen,
    // or else from the middle of the house.
    float comesIn(const platform::vec3& to);
    // He is in the house (a test fixture may keep him out of it).
    bool inHouse() const;

    // Standing at `feet` is standing in a deadly place (with a step to spare).
    bool deadly(const platform::vec3& feet) const;
    // Standing at `feet` brushes past a prop that still stands and would fall
    // with a noise that calls him there.
    bool noisy(const platform::vec3& feet);
    // The first point of a way (from `from` through `corners`) that brushes
    // past such a prop, if any.
    std::optional<platform::vec3> noisyOnWay(const platform::vec3& from, const std::vector<platform::vec3>& corners);

    // The length of a way from `from` through the corners of a path.
    static float pathLength(const platform::vec3& from, const std::vector<platform::vec3>& corners);

    // The walk between two points of the floor as the evasion reckons it,
    // round the walls; infinite where the floor between is not joined.
    float walkBetween(const platform::vec3& from, const platform::vec3& to);

    // No crawling through holes until `time`.
    void barHoles(double time) { holesBarredUntil_ = time; }

    // His speed as seen so far this game, metres per second.
    float enemySpeed() const { return enemySpeed_; }
    std::string describe(const platform::vec3& feet, const platform::vec3& eyes) const;

private:
    platform::Engine& engine_;
    // Points spread over the floor, made once from the navigation mesh.
    std::vector<platform::vec3> places_;
    // How much floor lies around each place: a corner has little, and is where one is caught.
    std::vector<int> room_;
    // The place with the shortest walks to all others.
    int hub_ = -1;
    // The walks between neighbouring places, so that how far he has to go
    // to any place is his way round the walls, not a line through them.
    struct Link {
        int to;
        float length;
    };
    std::vector<std::vector<Link>> links_;
    int nearestPlace(const platform::vec3& p) const;
    // Walking distances from `at` (by the place nearest to it) to every
    // place, with the place before each on the way.
    void walk(const platform::vec3& at, std::vector<float>& distance, std::vector<int>* before) const;
    const platform::NavigationMesh* placesOf_ = nullptr;
    std::vector<platform::vec3> blindSpots_;
    // The ends of the holes a player crawls through, on the floor.
    struct Hole {
        const platform::SceneObject* object;
        platform::vec3 end, other;  // where one goes in, and comes out
        bool drop = false;          // a floor that gives way: one way, down
    };
    std::vector<Hole> holes_;
    double holesBarredUntil_ = -1;
    // The floor of the way out: the others are reached by one stair each.
    std::optional<float> groundFloor_;
    // The deadly places a player has learnt to keep out of: centre and half size.
    struct Box {
        platform::vec3 centre, half;
    };
    std::vector<Box> deadly_;
    // The props that fall as the player brushes past, and their triggers.
    struct Prop {
        const platform::SceneObject* object;
        Box trigger;
    };
    std::vector<Prop> props_;
    static bool inside(const Box& b, const platform::vec3& feet);
    bool open(const Hole& h) const;
    // Where he was, to tell his speed.
    std::optional<platform::vec3> last_;
    // Where his walk to a noise is reckoned from: where he was just heard or
    // seen, or else the middle of the house; none before the places are learnt.
    std::optional<platform::vec3> comesFrom() const;
    // The corners of the mesh's way to a point, clear of the deadly places.
    std::optional<std::vector<platform::vec3>> clearWay(const platform::vec3& from, const platform::vec3& to);
    double lastTime_ = 0;
    float enemySpeed_ = 2.5f;

    void learnPlaces();
    // He looks within `degrees` of the player at `feet`.
    static bool faces(const Enemy& e, const platform::vec3& feet, float degrees);
    void track(const Enemy& e);
    bool inSight(const platform::vec3& eyes, const platform::vec3& his) const;
};

}  // namespace testing_support
