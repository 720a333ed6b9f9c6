#include "tests/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "enemy/Caida.h"
#include "enemy/Inestable.h"
#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/InterfaceSystem.h"
#include "world/items/Codigo.h"
#include "world/player/Cartera.h"
#include "world/player/Elemento.h"
#include "world/player/Jugador.h"
#include "world/player/Vista.h"
#include "world/puzzles/Morza.h"
#include "world/puzzles/Pasadiso.h"
#include "world/puzzles/Puerta.h"
#include "world/puzzles/Tirador.h"

using platform::vec2;
using platform::vec3;

namespace testing_support {

namespace {

vec3 flat(vec3 v) { return vec3(v.x, 0, v.z); }
float flatDistance(const vec3& a, const vec3& b) { return glm::length(flat(b - a)); }
float wrap(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    return degrees - 180.0f;
}

// A hand on a mouse turns this fast at the most.
constexpr float maxTurnPerFrame = 9.0f;
// The half height of the player's capsule: his origin above his feet.
constexpr float halfHeight = 0.9f;
// A thrown item: its speed along the view, and how far ahead of the eye it
// leaves (moved out of the player's body).
constexpr float throwSpeed = 5.0f, throwAhead = 0.5f;
// Where an item is put out of the way: the least width of a top, how far
// beside it to stand, and the longest detour worth it.
constexpr float minTop = 0.55f, standOff = 0.55f, maxDetour = 8.0f;

// From the middle of a level box to its side, along a level direction.
float sideOf(const vec3& d, const platform::quat& r, const vec3& size) {
    const float x = std::abs(glm::dot(d, r * vec3(1, 0, 0))), z = std::abs(glm::dot(d, r * vec3(0, 0, 1)));
    return std::min(x > 1e-4f ? 0.5f * size.x / x : 1e9f, z > 1e-4f ? 0.5f * size.z / z : 1e9f);
}

}  // namespace

Autoplayer::Autoplayer(platform::Engine& engine, std::uint32_t seed)
    : engine_(engine), random_(seed), evasion_(engine) {}

double Autoplayer::now() const { return engine_.time().now(); }

void Autoplayer::note(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8.2f s  ", now());
    journal_.push_back(stamp + line);
}

bool Autoplayer::fail(const std::string& why) {
    failure_ = why;
    note("failed: " + why);
    return false;
}

bool Autoplayer::frame() {
    if (engine_.quitRequested() || engine_.suspended() || interrupted_) return false;
    engine_.input().setMoveAxis(stick_);
    engine_.runFrame(frameSeconds);
    // The screen goes dark when he is caught.
    const auto* j = engine_.findObjectOfType<encerrado::Jugador>();
    const bool caught = j && j->muerto;
    const auto* enemy = engine_.findObjectOfType<encerrado::Psicopata>();
    if (caught && !caught_ && !(enemy && enemy->atacando)) {
        // Dead, and not by his hand: a deadly place, from which no one wakes.
        electrocuted_ = interrupted_ = true;
        awake_ = false;
        stick_ = vec2(0);
        note("died in a deadly place");
    } else if (caught && !caught_) {
        ++catches_;
        interrupted_ = pendingCatch_ = true;
        awake_ = false;
        stick_ = vec2(0);
        char where[64];
        std::snprintf(where, sizeof where, " at (%.1f, %.1f, %.1f)", feet().x, feet().y, feet().z);
        note("caught by the enemy (" + std::to_string(catches_) + ")" + where + "; " + evasion_.describe(feet(), eyes()));
    }
    caught_ = caught;
    const auto noise = heardOwnNoise();
    if (watchEnemy_ && awake_ && !evading_ && !interrupted_ && evasion_.danger(feet(), eyes())) {
        ++threats_;
        interrupted_ = threatened_ = true;
        stick_ = vec2(0);
        note("the enemy is coming: " + evasion_.describe(feet(), eyes()));
    } else if (watchEnemy_ && awake_ && !evading_ && !interrupted_ && noise && evasion_.inHouse()) {
        // What was under way is taken up again once he has been and gone.
        ++threats_;
        interrupted_ = threatened_ = true;
        noise_ = noise;
        stick_ = vec2(0);
        char where[64];
        std::snprintf(where, sizeof where, "made a noise at (%.1f, %.1f, %.1f)", noise->x, noise->y, noise->z);
        note(where);
    }
    return !engine_.quitRequested() && !engine_.suspended() && !interrupted_;
}

bool Autoplayer::resume() {
    // Running may end in a catch, and waking up may find him near again.
    for (int round = 0; interrupted_ && round < 20; ++round) {
        if (electrocuted_) return fail("died in a deadly place");
        interrupted_ = false;
        if (pendingCatch_) {
            pendingCatch_ = threatened_ = false;
            // He wakes up in the room upstairs: the eyelids close over the
            // screen, open again, and the stick shows once he can move.
            if (!waitFor(10, [&] { return shows("Parpado"); })) return fail("the eyes never closed after the catch");
            if (!waitAwake(20)) return fail("the eyes never opened after the catch");
            note("awake again");
        } else if (threatened_) {
            threatened_ = false;
            const auto noise = noise_;
            noise_.reset();
            evade(60, noise);
        }
    }
    return !interrupted_;
}

std::optional<vec3> Autoplayer::heardOwnNoise() {
    std::optional<vec3> heard;
    // A new house (a new game) has new props.
    if (props_.empty() || !props_.front().object) {
        props_.clear();
        for (auto* prop : engine_.findObjectsOfType<encerrado::Inestable>())
            props_.push_back({&prop->object(), prop->caido});
    }
    for (Loud& l : props_) {
        const auto* prop = l.object ? l.object->getComponent<encerrado::Inestable>() : nullptr;
        if (!prop) continue;
        // It falls by the player, who brushed past it: he comes to where the player is.
        if (prop->caido && !l.was) heard = feet();
        l.was = prop->caido;
    }
    if (!vise_.object)
        if (auto* vise = engine_.findObjectOfType<encerrado::Morza>()) vise_ = {&vise->object(), vise->caja_colocada};
    if (const auto* vise = vise_.object ? vise_.object->getComponent<encerrado::Morza>() : nullptr) {
        // The box bursts in its jaws, and the noise is where the player stands.
        if (!vise->caja_colocada && vise_.was) heard = feet();
        vise_.was = vise->caja_colocada;
    }
    return heard;
}

vec2 Autoplayer::stickToward(const vec3& point) const {
    const auto* j = engine_.findObjectOfType<encerrado::Jugador>();
    const vec3 d = flat(point - feet());
    if (!j || glm::length(d) < 1e-3f) return vec2(0);
    const vec3 way = glm::normalize(d);
    const vec3 right = flat(j->transform().right()), forward = flat(j->transform().forward());
    vec2 s(glm::dot(way, right), glm::dot(way, forward));
    const float n = glm::length(s);
    return n > 1e-3f ? s / n : vec2(0);
}

vec3 Autoplayer::stickWorld() const {
    const auto* j = engine_.findObjectOfType<encerrado::Jugador>();
    if (!j) return vec3(0);
    return flat(j->transform().right()) * stick_.x + flat(j->transform().forward()) * stick_.y;
}

bool Autoplayer::evade(double seconds, std::optional<vec3> noise) {
    evading_ = true;
    note(noise ? "keeping out of his way to the noise" : "running from the enemy");
    const double start = now(), end = now() + seconds;
    double safeSince = -1, replan = 0, checkpoint = now() + 1.0;
    // Coming to the noise, he takes his walk there at his speed, from where
    // he is heard or else from the middle of the house.
    const double comes = noise ? std::min(static_cast<double>(evasion_.comesIn(*noise)), 25.0) : 0.0;
    double arrived = -1;
    std::vector<vec3> way;
    std::size_t next = 0;
    const platform::SceneObject* crawl = nullptr;
    vec3 lastFeet = feet();
    bool lost = false;
    // The doors shut on the way, and when: not opened again at once.
    std::map<const platform::SceneObject*, double> shut;
    const auto doors = engine_.findObjectsOfType<encerrado::Puerta>();
    while (now() < end && !interrupted_) {
        if (noise) {
            const auto him = evasion_.perceive(eyes());
            if (evasion_.danger(feet(), eyes())) {
                // He comes for the player, not for the noise: run.
                noise.reset();
                replan = 0;
                note("the enemy is coming: " + evasion_.describe(feet(), eyes()));
            } else {
                if (him && arrived < 0 && flatDistance(him->at, *noise) < 3.0f && std::abs(him->at.y - noise->y) < 1.5f)
                    arrived = now();
                // He has been there and walks on (heard leaving it, or out of
                // earshot); unheard, the time he needs to come and go.
                const bool gone = arrived >= 0 ? now() - arrived > 1.0 && (!him || flatDistance(him->at, *noise) > 4.0f)
                                               : now() - start > comes + 8.0;
                if (gone) {
                    lost = true;
                    break;
                }
            }
        } else if (evasion_.safe(feet(), eyes())) {
            if (safeSince < 0) safeSince = now();
            if (now() - safeSince >= 1.5) {
                lost = true;
                break;
            }
        } else {
            safeSince = -1;
        }
        // (Waiting where the player hides, the way there stays as it was.)
        if (now() >= replan || (next >= way.size() && !noise)) {
            replan = now() + 0.3;
            std::optional<vec3> current;
            if (!way.empty()) current = way.back();
            auto r = noise ? evasion_.hideout(feet(), *noise, current) : evasion_.refuge(feet(), eyes(), current);
            if (r) {
                if (way.empty() || glm::distance(way.back(), r->at) > 1.0f) {
                    char line[160];
                    if (noise)
                        std::snprintf(line, sizeof line, "hide at (%.1f, %.1f, %.1f)", r->at.x, r->at.y, r->at.z);
                    else
                        std::snprintf(line, sizeof line, "run to (%.1f, %.1f, %.1f): %.1f s ahead of him, %.0f m from him",
                                      r->at.x, r->at.y, r->at.z, r->margin, r->apart);
                    note(line);
                }
                way = std::move(r->way);
                next = 1;
                crawl = r->crawl;
            }
        }
        if (crawl && !way.empty() && flatDistance(feet(), way.back()) < 0.4f) {
            if (crawl->getComponent<encerrado::Caida>()) dropThrough(*crawl);
            else crawlThrough(*crawl);
            crawl = nullptr;
            way.clear();
            replan = 0;
            continue;
        }
        while (next < way.size() && flatDistance(feet(), way[next]) < 0.3f) ++next;
        // A door just passed, open between him and the player: shut behind
        // the player, it holds him up while he opens it, and hides the player.
        const platform::SceneObject* toShut = nullptr;
        if (const auto him = evasion_.perceive(eyes()); him && !him->down)
            for (const auto* door : doors) {
                const platform::SceneObject* leaf = &door->object();
                if (!door->esta_abierta || !leaf->parent() || shut.count(leaf)) continue;
                const vec3 doorway = leaf->parent()->transform().position();
                const float mine = flatDistance(feet(), doorway), his = flatDistance(him->at, doorway);
                if (std::abs(doorway.y - feet().y) > 1.0f || mine < 1.0f || mine > 3.0f || his < 1.2f) continue;
                if (glm::dot(flat(feet() - doorway), flat(him->at - doorway)) < 0) toShut = leaf;
            }
        const platform::SceneObject* seen = inView();
        if (toShut && seen == toShut) {
            pressKey("e");
            shut[toShut] = now();
            note("shut " + toShut->name() + " behind");
        } else if (seen) {
            // A shut door ahead opens as he comes to it, without a stop.
            const auto* door = seen->getComponent<encerrado::Puerta>();
            if (door && !door->esta_abierta && !shut.count(seen) && glm::distance(aimPoint(*seen), eyes()) < 1.6f)
                pressKey("e");
        }
        for (auto k = shut.begin(); k != shut.end();) k = now() - k->second > 4.0 ? shut.erase(k) : std::next(k);
        if (next < way.size()) {
            // The stick moves him any way at once; the view follows to see
            // the doors, or turns back to the one to shut.
            const vec3 d = (toShut ? aimPoint(*toShut) : way[next]) - (toShut ? eyes() : feet());
            turnToward(glm::degrees(std::atan2(d.x, d.z)),
                       toShut ? glm::degrees(std::atan2(-d.y, glm::length(flat(d)))) : 0.0f, 2.0f);
            stick_ = stickToward(way[next]);
        } else {
            stick_ = vec2(0);
        }
        // Never a step into the deadly corner, whatever the way says; nor,
        // from outside, into the reach of a prop that would fall.
        const vec3 step = feet() + stickWorld() * 0.4f;
        if (glm::length(stick_) > 0 && (evasion_.deadly(step) || (!evasion_.noisy(feet()) && evasion_.noisy(step)))) {
            stick_ = vec2(0);
            replan = 0;
        }
        if (now() >= checkpoint) {
            // Held up on the way: open the door in it, or step aside of what
            // he has caught on (a step's edge, a rail).
            if (glm::length(stick_) > 0 && flatDistance(feet(), lastFeet) < 0.3f && !openWhatBlocks(0.1)) {
                const vec2 aside = vec2(stick_.y, -stick_.x) * (std::bernoulli_distribution(0.5)(random_) ? 1.0f : -1.0f);
                stick_ = glm::normalize(aside - stick_ * 0.5f);
                const double until = now() + 0.3;
                while (now() < until && !evasion_.deadly(feet() + stickWorld() * 0.4f) && frame()) {
                }
            }
            checkpoint = now() + 0.6;
            lastFeet = feet();
        }
        if (!frame()) break;
    }
    stick_ = vec2(0);
    evading_ = false;
    note(lost ? "lost the enemy" : "could not lose the enemy");
    return lost;
}

bool Autoplayer::crawlThrough(const platform::SceneObject& hole) {
    stick_ = vec2(0);
    for (int k = 0; k < 3 && !interrupted_; ++k) {
        lookAt(aimPoint(hole), 0.5);
        if (!frame()) break;
        if (inView() != &hole) continue;
        pressKey("e");
        frame();
        note("crawled through " + hole.name());
        // The glide through takes its time, the player held still.
        wait(encerrado::Pasadiso::suavidad / encerrado::Jugador::divisor_suavidad + 0.1);
        return true;
    }
    note(sightReport(hole));
    // Something stands before it: run elsewhere for a while.
    evasion_.barHoles(now() + 5.0);
    return fail("the view never showed " + hole.name());
}

bool Autoplayer::dropThrough(const platform::SceneObject& floor) {
    // Off the walked floor onto the boards that give way, until he falls
    // and stands on the floor below.
    const float from = feet().y;
    const vec3 at = floor.transform().position();
    const double end = now() + 3.0;
    while (now() < end && feet().y > from - 1.0f) {
        stick_ = stickToward(at);
        if (!frame()) return false;
    }
    stick_ = vec2(0);
    if (feet().y > from - 1.0f) {
        evasion_.barHoles(now() + 5.0);
        return fail("the floor of " + floor.name() + " never gave way");
    }
    note("dropped through " + floor.name());
    double landed = -1;
    float last = feet().y;
    while (now() < end + 3.0 && frame()) {
        if (std::abs(feet().y - last) > 0.01f) landed = -1;
        else if (landed < 0) landed = now();
        if (landed >= 0 && now() - landed > 0.2) break;
        last = feet().y;
    }
    return true;
}

void Autoplayer::wait(double seconds) {
    stick_ = vec2(0);
    const double end = now() + seconds;
    while (now() < end && frame()) {
    }
}

void Autoplayer::playAtRandom(double seconds) {
    static const char* const keys[] = {"e", "r", "c", "space"};
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> key(0, 3), hold(10, 50);
    const double end = now() + seconds;
    // A child at the controls does not run from him.
    const bool watching = watchEnemy_;
    watchEnemy_ = false;
    while (now() < end) {
        if (interrupted_ && !resume()) {
            interrupted_ = false;  // whatever the screen shows now, go on pressing
        }
        stick_ = vec2(unit(random_), unit(random_));
        const vec2 look(unit(random_) * 20.0f, unit(random_) * 8.0f);
        if (unit(random_) > 0.3f) pressKey(keys[key(random_)]);
        for (int k = hold(random_); k > 0 && now() < end; --k) {
            engine_.input().addLookDelta(look);
            if (!frame() && !interrupted_) {
                watchEnemy_ = watching;
                return;
            }
            if (interrupted_) break;
        }
    }
    stick_ = vec2(0);
    watchEnemy_ = watching;
}

bool Autoplayer::throwCarried() {
    const platform::SceneObject* item = carried();
    if (!item) return true;
    pressKey("r");
    if (!waitFor(0.5, [&] { return carried() != item; })) return fail("the hand did not let go of " + item->name());
    note("threw " + item->name());
    return true;
}

bool Autoplayer::stowCarried(const vec3& next) {
    const platform::SceneObject* item = carried();
    if (!item) return true;
    // The paper lands without a sound.
    if (item->getComponent<encerrado::Codigo>()) return false;
    const platform::NavigationMesh* mesh = engine_.subsystem<platform::NavigationMesh>();
    platform::PhysicsWorld* world = platform::PhysicsWorld::of(engine_);
    if (!mesh || !world) return false;
    const int staticLayer = engine_.project().layer("Estatico");
    const std::uint32_t solid = engine_.project().layerMask(
        {"Estatico", "Elemento", "ElementoConColision", "Techo", "EstaticoLigeroAlSonido"});
    auto walk = [&](const vec3& a, const vec3& b) {
        const auto path = mesh->findPath(a, b);
        if (!path || path->partial || path->corners.empty()) return 1e9f;
        return Evasion::pathLength(a, path->corners);
    };
    // A long tool lies well inside the edge, or it tips over.
    float length = 0.1f;
    if (const auto* b = item->getComponent<platform::BoxCollider>()) {
        const vec3 e = b->size() * glm::abs(item->transform().lossyScale());
        length = std::max({e.x, e.y, e.z});
    }
    const vec3 here = feet();
    const auto nextOnMesh = mesh->nearestPoint(next);
    const vec3 to = nextOnMesh ? *nextOnMesh : next;
    const float direct = std::min(walk(here, to), 1e8f);
    struct Top {
        vec3 spot, stand;
        float detour = 1e9f;
        const platform::BoxCollider* box = nullptr;
    };
    Top best;
    engine_.forEachObject([&](platform::SceneObject& o) {
        if (!o.activeInHierarchy() || o.layer() != staticLayer || o.tag() == "Piso" || o.tag() == "Escalera") return;
        const auto* box = o.getComponent<platform::BoxCollider>();
        if (!box || box->isTrigger() || !box->inWorld()) return;
        // Level and wide enough: a bed, a table, a bench.
        const platform::quat r = o.transform().rotation();
        if ((r * vec3(0, 1, 0)).y < 0.99f) return;
        const vec3 size = box->size() * glm::abs(o.transform().lossyScale());
        if (size.x < minTop || size.z < minTop) return;
        const vec3 centre = box->worldCenter();
        // Between knee and chest high over the floor of here or of the next
        // thing (a top low enough to stand on may carry the mesh itself).
        const float top = centre.y + size.y * 0.5f;
        std::optional<float> floor;
        for (const float storey : {here.y, to.y})
            if (top - storey >= 0.3f && top - storey <= 1.0f) floor = storey;
        if (!floor) return;
        if (flatDistance(centre, here) > 8.0f && flatDistance(centre, to) > 8.0f) return;
        const vec3 middle(centre.x, top, centre.z);
        for (int k = 0; k < 16; ++k) {
            const float a = glm::radians(22.5f * k);
            const vec3 out(std::sin(a), 0, std::cos(a));
            // Close beside it, so that the throw comes down steeply.
            const float across = 0.5f * (std::abs(glm::dot(out, r * vec3(1, 0, 0))) * size.x +
                                         std::abs(glm::dot(out, r * vec3(0, 0, 1))) * size.z);
            const vec3 guess = vec3(middle.x, *floor, middle.z) + out * (across + standOff);
            const auto p = mesh->nearestPoint(guess);
            if (!p || flatDistance(*p, guess) > 0.3f || std::abs(p->y - *floor) > 0.2f) continue;
            const float fromMiddle = flatDistance(*p, middle);
            if (fromMiddle < 0.01f) continue;
            const vec3 d = flat(*p - middle) / fromMiddle;
            const float side = sideOf(d, r, size);
            // The throw leaves ahead of the body: it must come down past the near edge.
            if (fromMiddle - side < throwAhead - 0.05f) continue;
            // Just inside the near edge, sliding on toward the middle.
            const float inset = std::min(0.1f + 0.5f * length, 0.6f * side);
            const vec3 spot = middle + d * (side - inset);
            if (2 * side - inset < 0.35f + 0.5f * length) continue;
            platform::RaycastHit hit;
            // Room above it for the item to lie, and the top in view.
            if (world->raycast(spot + vec3(0, 0.02f, 0), vec3(0, 1, 0), 0.5f, solid, hit)) continue;
            const vec3 eye = *p + vec3(0, 1.6f, 0);
            const float far = glm::distance(spot, eye);
            if (far > 2.0f) continue;
            if (!world->raycast(eye, (spot - eye) / far, far + 0.1f, solid, hit) || hit.collider.get() != box ||
                glm::distance(hit.point, spot) > 0.15f)
                continue;
            const float detour = walk(here, *p) + walk(*p, to) - direct;
            if (detour < best.detour) best = {spot, *p, detour, box};
        }
    });
    if (!best.box || best.detour > maxDetour) {
        char where[96];
        std::snprintf(where, sizeof where, " near (%.1f, %.1f, %.1f)", to.x, to.y, to.z);
        note("nowhere to put " + item->name() + where);
        return false;
    }
    if (!walkTo(best.stand, 0.2f, 30)) return false;
    const bool on = throwOnto(best.spot);
    // Not thrown at all (the view never came round): still in the hand.
    if (carried() == item) return false;
    note(std::string(on ? "put " : "missed ") + item->name() + (on ? " on " : " beside ") + best.box->object().name());
    return true;
}

bool Autoplayer::throwOnto(const vec3& spot) {
    const platform::SceneObject* item = carried();
    if (!item) return false;
    // It leaves a little below the eye and ahead of the body, at the
    // throw's speed along the view: the pitch whose fall meets the spot, by
    // halving.
    const vec3 eye = eyes();
    const float across = flatDistance(eye, spot) - throwAhead, drop = eye.y - 0.1f - spot.y;
    float low = -0.5f, high = glm::radians(80.0f);
    for (int k = 0; k < 40 && across > 0.05f; ++k) {
        const float mid = 0.5f * (low + high);
        const float t = across / (throwSpeed * std::cos(mid));
        const float fall = throwSpeed * std::sin(mid) * t + 0.5f * 9.81f * t * t;
        (fall > drop ? high : low) = mid;
    }
    const float down = across > 0.05f ? 0.5f * (low + high) : glm::radians(80.0f);
    const vec3 level = flat(spot - eye) / std::max(0.01f, flatDistance(eye, spot));
    if (!lookAt(eye + level * std::cos(down) - vec3(0, std::sin(down), 0), 2.0)) return false;
    if (!throwCarried()) return false;
    waitStill(*item, 3.0);
    return item->transform().position().y > spot.y - 0.1f;
}

void Autoplayer::pressKey(const std::string& key) {
    engine_.input().queueKeyDown(key);
    engine_.input().queueKeyUp(key);
}

bool Autoplayer::shows(const std::string& name) const {
    bool found = false;
    engine_.forEachObject([&](platform::SceneObject& o) {
        if (!found && o.name() == name && o.activeInHierarchy()) found = true;
    });
    return found;
}

bool Autoplayer::waitAwake(double seconds) {
    awake_ = waitFor(seconds, [&] { return !shows("Parpado") && shows("Joystick"); });
    return awake_;
}

bool Autoplayer::tap(const std::string& widget, bool prefix) {
    platform::SceneObject* found = nullptr;
    // A panel opens over a few frames: wait for the widget to show.
    waitFor(3.0, [&] {
        engine_.forEachObject([&](platform::SceneObject& o) {
            const bool named = prefix ? o.name().rfind(widget, 0) == 0 : o.name() == widget;
            if (!found && named && o.activeInHierarchy()) found = &o;
        });
        return found != nullptr;
    });
    if (!found) return fail("no widget \"" + widget + "\" on the screen");
    auto* ui = engine_.subsystem<platform::ui::InterfaceSystem>();
    std::string problem;
    if (!ui || !ui->press(*found, problem)) return fail("tapping \"" + widget + "\": " + problem);
    note("tapped " + widget);
    return frame();
}

vec3 Autoplayer::feet() const {
    const auto* j = engine_.findObjectOfType<encerrado::Jugador>();
    return j ? j->transform().position() - vec3(0, halfHeight, 0) : vec3(0);
}

vec3 Autoplayer::eyes() const {
    const encerrado::Vista* vista = encerrado::Vista::vista.get();
    return vista ? vista->transform().position() : feet() + vec3(0, 1.6f, 0);
}

float Autoplayer::yaw() const {
    const auto* look = engine_.findObjectOfType<platform::FirstPersonLook>();
    return look ? look->yaw() : 0;
}

float Autoplayer::pitch() const {
    const auto* look = engine_.findObjectOfType<platform::FirstPersonLook>();
    return look ? look->pitch() : 0;
}

const platform::SceneObject* Autoplayer::inView() const {
    const encerrado::Vista* vista = encerrado::Vista::vista.get();
    const encerrado::Elemento* e = vista ? vista->elemento_en_vista.get() : nullptr;
    return e ? &e->object() : nullptr;
}

const platform::SceneObject* Autoplayer::carried() const {
    const encerrado::Cartera* cartera = encerrado::Cartera::actual();
    if (!cartera || !cartera->contiene_algo()) return nullptr;
    const encerrado::Elemento* e = cartera->obtener_contenido();
    return e ? &e->object() : nullptr;
}

vec3 Autoplayer::aimPoint(const platform::SceneObject& o) {
    if (const auto* c = o.getComponent<platform::Collider>()) return c->worldCenter();
    return o.transform().position();
}

bool Autoplayer::turnToward(float targetYaw, std::optional<float> targetPitch, float tolerance) {
    const float yawError = wrap(targetYaw - yaw());
    const float pitchError = targetPitch ? *targetPitch - pitch() : 0.0f;
    if (std::abs(yawError) <= tolerance && std::abs(pitchError) <= tolerance) return true;
    if (degreesPerPixel_ <= 0) {
        // Learn the mouse's speed from one small move, as a player does.
        const float before = yaw();
        engine_.input().addLookDelta(vec2(10, 0));
        frame();
        const float turned = wrap(yaw() - before);
        degreesPerPixel_ = std::abs(turned) > 1e-4f ? std::abs(turned) / 10.0f : 0.1f;
        return false;
    }
    const float dx = std::clamp(yawError, -maxTurnPerFrame, maxTurnPerFrame) / degreesPerPixel_;
    const float dy = std::clamp(pitchError, -maxTurnPerFrame, maxTurnPerFrame) / degreesPerPixel_;
    engine_.input().addLookDelta(vec2(dx, dy));
    return false;
}

bool Autoplayer::lookAt(const vec3& point, double seconds) {
    stick_ = vec2(0);
    const double end = now() + seconds;
    while (now() < end) {
        const vec3 d = point - eyes();
        const float targetYaw = glm::degrees(std::atan2(d.x, d.z));
        const float targetPitch = glm::degrees(std::atan2(-d.y, glm::length(flat(d))));
        if (turnToward(targetYaw, targetPitch, 0.4f)) return true;
        if (!frame()) break;
    }
    return fail("could not turn toward the point in time");
}

bool Autoplayer::openWhatBlocks(double settle) {
    // Whatever stands in the way at eye level: a door opens with the action.
    const double end = now() + 0.6;
    while (now() < end) {
        if (turnToward(yaw(), 0.0f, 1.0f)) break;
        if (!frame()) return false;
    }
    const platform::SceneObject* seen = inView();
    const encerrado::Vista* vista = encerrado::Vista::vista.get();
    if (seen && vista && vista->obtener_elemento() >= 0) {
        note("opened " + seen->name() + " in the way");
        pressKey("e");
        wait(settle);
        return true;
    }
    return false;
}

bool Autoplayer::followPath(const std::vector<vec3>& corners, const vec3& target, float reach, double deadline) {
    double checkpoint = now() + 1.0;
    float best = flatDistance(feet(), target);
    for (std::size_t k = 1; k < corners.size(); ++k) {
        const bool last = k + 1 == corners.size();
        const float arrive = last ? reach : 0.3f;
        while (flatDistance(feet(), corners[k]) > arrive) {
            if (now() >= deadline) return false;
            const vec3 d = corners[k] - feet();
            const float targetYaw = glm::degrees(std::atan2(d.x, d.z));
            turnToward(targetYaw, 0.0f, 2.0f);
            const float error = std::abs(wrap(targetYaw - yaw()));
            // Turn on the spot first; near the corner, slow down so as not to overshoot it.
            const float speed = error > 40 ? 0.0f : std::clamp(flatDistance(feet(), corners[k]) / 0.6f, 0.35f, 1.0f);
            stick_ = vec2(0, speed);
            if (!frame()) return false;
            if (holdBack(corners, k)) {
                checkpoint = now() + 1.0;
                best = flatDistance(feet(), target);
            }
            if (now() >= checkpoint) {
                const float distance = std::min(flatDistance(feet(), corners[k]), flatDistance(feet(), target));
                if (distance > best - 0.1f && error <= 40) {
                    stick_ = vec2(0);
                    return false;  // held up
                }
                best = std::min(best, distance);
                checkpoint = now() + 1.0;
            }
        }
        best = flatDistance(feet(), target);
    }
    stick_ = vec2(0);
    return flatDistance(feet(), target) <= reach + 0.05f;
}

bool Autoplayer::holdBack(const std::vector<vec3>& corners, std::size_t next) {
    if (!watchEnemy_ || !awake_) return false;
    if (!evasion_.inTheWay(feet(), eyes(), corners, next)) return false;
    note("waiting for the enemy to pass: " + evasion_.describe(feet(), eyes()));
    stick_ = vec2(0);
    const double end = now() + 10.0;
    while (now() < end && frame() && evasion_.inTheWay(feet(), eyes(), corners, next)) {
    }
    return true;
}

bool Autoplayer::walkTo(const vec3& target, float reach, double seconds) {
    const platform::NavigationMesh* mesh = engine_.subsystem<platform::NavigationMesh>();
    if (!mesh || !mesh->ready()) return fail("no navigation mesh to find the way");
    const double deadline = now() + seconds;
    int held = 0;
    while (now() < deadline) {
        if (interrupted_) return fail("caught on the way");
        if (flatDistance(feet(), target) <= reach && std::abs(feet().y - target.y) < 1.0f) {
            stick_ = vec2(0);
            return true;
        }
        const auto from = mesh->nearestPoint(feet());
        const auto to = mesh->nearestPoint(target);
        if (!from || !to) return fail("no floor near the start or the goal");
        const auto path = mesh->findPath(*from, *to);
        if (!path || path->corners.empty()) return fail("no way to the goal");
        if (followPath(path->corners, *to, reach, deadline)) return true;
        if (now() >= deadline) break;
        // Held up: open what is in the way, or step aside and try again.
        ++held;
        if (!openWhatBlocks()) {
            std::uniform_real_distribution<float> side(-1.0f, 1.0f);
            stick_ = vec2(side(random_) < 0 ? -1.0f : 1.0f, -0.5f);
            const double end = now() + 0.4;
            while (now() < end && frame()) {
            }
            stick_ = vec2(0);
        }
    }
    char where[96];
    std::snprintf(where, sizeof where, "could not reach (%.2f, %.2f, %.2f) in %.0f s (held up %d times)", target.x,
                  target.y, target.z, seconds, held);
    return fail(where);
}

std::vector<vec3> Autoplayer::standingPoints(const platform::SceneObject& o, bool everywhere) const {
    std::vector<vec3> out;
    const platform::NavigationMesh* mesh = engine_.subsystem<platform::NavigationMesh>();
    platform::PhysicsWorld* world = platform::PhysicsWorld::of(engine_);
    if (!mesh || !world) return out;
    const vec3 aim = aimPoint(o);
    const std::uint32_t walls = engine_.project().layerMask({"Estatico"});
    auto consider = [&](const vec3& guess, float snap, float reach) {
        const auto p = mesh->nearestPoint(guess);
        if (!p || flatDistance(*p, guess) > snap) return;
        const vec3 eye = *p + vec3(0, 1.6f, 0);
        const float distance = glm::length(aim - eye);
        // The floor of the storey it is on, and within the view's reach.
        if (p->y > aim.y + 0.3f || p->y < aim.y - 2.3f || distance > reach) return;
        platform::RaycastHit hit;
        if (world->raycast(eye, (aim - eye) / distance, distance - 0.05f, walls, hit)) return;
        out.push_back(*p);
    };
    auto scan = [&](float radius, float snap, float reach) {
        for (int k = 0; k < 16; ++k) {
            const float a = glm::radians(22.5f * k);
            consider(aim + vec3(std::sin(a), 0, std::cos(a)) * radius - vec3(0, 1.0f, 0), snap, reach);
        }
    };
    // Where one stands to use a thing; failing those, what lies by a wall or
    // a step (dropped at a catch) is seen from nearer or farther.
    const std::vector<float> usual{0.7f, 1.0f, 1.3f, 0.5f}, wider{0.3f, 1.6f, 1.9f};
    if (!everywhere) {
        for (float radius : usual) scan(radius, 0.2f, 2.0f);
        // The view ray reaches a little farther.
        if (out.empty())
            for (float radius : wider) scan(radius, 0.35f, 2.15f);
    }
    // Last, any floor around it, in a fine grid (a slot by a wall is seen
    // only from straight before it).
    for (float x = -2.0f; (everywhere || out.empty()) && x <= 2.0f; x += 0.2f)
        for (float z = -2.0f; z <= 2.0f; z += 0.2f) consider(aim + vec3(x, -1.0f, z), 0.1f, 2.15f);
    const vec3 here = feet();
    std::stable_sort(out.begin(), out.end(),
                     [&](const vec3& a, const vec3& b) { return flatDistance(here, a) < flatDistance(here, b); });
    return out;
}

std::string Autoplayer::sightReport(const platform::SceneObject& seen) const {
    // For a stuck run: where the player stood, how far off the view was, and
    // what the ray met first.
    const encerrado::Vista* vista = encerrado::Vista::vista.get();
    if (!vista) return "no view ray";
    const vec3 from = vista->transform().position(), forward = vista->transform().forward();
    const vec3 toAim = glm::normalize(aimPoint(seen) - from);
    const float off = glm::degrees(std::acos(std::clamp(glm::dot(forward, toAim), -1.0f, 1.0f)));
    const std::uint32_t sight = engine_.project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    platform::RaycastHit hit;
    std::string first = "nothing";
    if (platform::PhysicsWorld::of(engine_)->raycast(from, forward, 3.0f, sight, hit) && hit.object)
        first = hit.object->name() + " at " + std::to_string(hit.distance) + " m";
    const platform::SceneObject* shown = inView();
    char line[320];
    std::snprintf(line, sizeof line, "from (%.2f, %.2f, %.2f), %.1f degrees off %s %.2f m away, the ray meets %s; %s",
                  feet().x, feet().y, feet().z, off, seen.name().c_str(), glm::length(aimPoint(seen) - from),
                  first.c_str(), shown ? ("the view shows " + shown->name()).c_str() : "no element in view");
    return line;
}

bool Autoplayer::use(const platform::SceneObject& target, double seconds) { return use(target, target, seconds); }

bool Autoplayer::use(const platform::SceneObject& target, const platform::SceneObject& seen, double seconds) {
    note("going to use " + target.name());
    const double deadline = now() + seconds;
    const auto points = standingPoints(seen);
    if (points.empty()) {
        const vec3 at = aimPoint(seen);
        char where[64];
        std::snprintf(where, sizeof where, " at (%.2f, %.2f, %.2f)", at.x, at.y, at.z);
        return fail("nowhere to stand to see " + seen.name() + where);
    }
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    int tried = 0;
    std::vector<vec3> triedAt;
    std::vector<vec3> places = points;
    // First the places reached without brushing past a prop that would fall
    // and call him (the tin over the fuse box).
    if (const platform::NavigationMesh* mesh = engine_.subsystem<platform::NavigationMesh>()) {
        const auto from = mesh->nearestPoint(feet());
        std::stable_partition(places.begin(), places.end(), [&](const vec3& p) {
            if (evasion_.noisy(p)) return false;
            const auto path = from ? mesh->findPath(*from, p) : std::nullopt;
            return !path || !evasion_.noisyOnWay(*from, path->corners);
        });
    }
    for (std::size_t next = 0;; ++next) {
        if (now() >= deadline || tried >= 6 || interrupted_) break;
        // Failing the usual places (what it lies under hides it from them:
        // the leg of a table), any other floor around it.
        if (next == places.size() && next == points.size())
            for (const vec3& p : standingPoints(seen, true))
                if (std::none_of(points.begin(), points.end(), [&](const vec3& q) { return glm::distance(p, q) < 0.5f; }))
                    places.push_back(p);
        if (next == places.size()) break;
        const vec3 p = places[next];
        // Another place, not a step from one that failed.
        if (std::any_of(triedAt.begin(), triedAt.end(), [&](const vec3& q) { return glm::distance(p, q) < 0.5f; }))
            continue;
        triedAt.push_back(p);
        ++tried;
        if (!walkTo(p, 0.25f, std::max(5.0, deadline - now()))) continue;
        vec3 aim = aimPoint(seen);
        vec3 size(0.05f);
        if (const auto* box = seen.getComponent<platform::BoxCollider>())
            size = box->size() * seen.transform().lossyScale() * 0.35f;
        bool swung = false;
        for (int k = 0; k < 10 && !interrupted_; ++k) {
            lookAt(aim, 2.0);
            frame();
            // A door's leaf stands between: swing it out of the way, once.
            const platform::SceneObject* shown = inView();
            const auto* door = shown && shown != &seen ? shown->getComponent<encerrado::Puerta>() : nullptr;
            if (door && !swung) {
                swung = true;
                pressKey("e");
                frame();
                note("swung " + shown->name() + " out of the view");
                waitFor(3.0, [&] {
                    const platform::Animator* a = door->animador.get();
                    return !a || (a->normalizedTime() >= 1.0 && !a->inTransition());
                });
                continue;
            }
            if (inView() == &seen) {
                // The screen shows no action for it: pressing would do nothing.
                const encerrado::Vista* vista = encerrado::Vista::vista.get();
                if (!vista || vista->obtener_elemento() < 0) return fail(seen.name() + " offers no action now");
                pressKey("e");
                frame();
                note("pressed the action on " + seen.name());
                failure_.clear();
                return true;
            }
            aim = aimPoint(seen) + vec3(jitter(random_), jitter(random_), jitter(random_)) * size;
        }
        note(sightReport(seen));
    }
    return fail("the view never showed " + seen.name() + " (tried " + std::to_string(tried) + " places)");
}

bool Autoplayer::fireAt(const platform::SceneObject& target, std::function<vec3(const vec3&)> aim,
                        double seconds) {
    note("going to fire at " + target.name());
    const double deadline = now() + seconds;
    for (const vec3& p : standingPoints(target)) {
        if (now() >= deadline || interrupted_) break;
        if (!walkTo(p, 0.25f, std::max(5.0, deadline - now()))) continue;
        if (!lookAt(aimPoint(target), 3.0)) continue;
        // The weapon's mouth moves with the view: settle the aim in a few turns.
        for (int k = 0; aim && k < 4; ++k) lookAt(aim(aimPoint(target)), 1.0);
        pressKey("space");
        frame();
        note("fired at " + target.name());
        failure_.clear();
        return true;
    }
    return fail("found no place to fire at " + target.name() + " from");
}

bool Autoplayer::waitStill(const platform::SceneObject& o, double seconds) {
    stick_ = vec2(0);
    vec3 last = o.transform().position();
    int still = 0;
    return waitFor(seconds, [&] {
        const vec3 p = o.transform().position();
        still = glm::length(p - last) < 1e-4f ? still + 1 : 0;
        last = p;
        return still >= 3;
    });
}

bool Autoplayer::take(const platform::SceneObject& item, double seconds) {
    if (carried() == &item) return true;
    const double deadline = now() + seconds;
    // Taking puts what the hand carries down at one's feet, and its fall calls him.
    if (carried()) stowCarried(item.transform().position());
    if (interrupted_) return false;
    // A drawer or small door shows whether it is open; open the closed ones around the item.
    std::vector<const platform::SceneObject*> holders;
    for (const platform::SceneObject* p = item.parent(); p; p = p->parent())
        if (const auto* t = p->getComponent<encerrado::Tirador>(); t && !t->abierto) holders.push_back(p);
    for (auto h = holders.rbegin(); h != holders.rend(); ++h) {
        const auto* t = (*h)->getComponent<encerrado::Tirador>();
        if (!use(**h, std::max(5.0, deadline - now()))) return false;
        if (!waitFor(3.0, [&] { return t->abierto; })) return fail((*h)->name() + " did not open");
        // The opening moves the drawer and what it holds: aim once it rests.
        waitStill(item, 3.0);
    }
    if (!use(item, std::max(5.0, deadline - now()))) return false;
    if (!waitFor(1.0, [&] { return carried() == &item; })) return fail("the hand did not take " + item.name());
    note("took " + item.name());
    return true;
}

}  // namespace testing_support
