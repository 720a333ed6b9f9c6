#include "tests/autoplay/Evasion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <queue>
#include <utility>

#include "enemy/Caida.h"
#include "enemy/Inestable.h"
#include "enemy/Psicopata.h"
#include "enemy/PuntoCiego.h"
#include "enemy/ZonaMortal.h"
#include "interface/audio/Agitacion.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "world/puzzles/Pasadiso.h"
#include "world/puzzles/PuertaFinal.h"

using platform::vec3;

namespace testing_support {

namespace {

vec3 flat(vec3 v) { return vec3(v.x, 0, v.z); }

// His eyes above his feet.
constexpr float eyeHeight = 1.65f;
// He strikes from this close; keep more than this between him and the way.
constexpr float strikeReach = 1.6f;
// Each second he would be ahead on the way weighs this much against it.
constexpr float marginWeight = 8.0f;
// What setting out back the way one came costs a place to run to.
constexpr float turnBack = 8.0f;
// Too close for comfort: heard through a wall, seen, seen coming this way.
// (Running sooner than this leaves no time for the locks.)
constexpr float nearHeard = 3.0f, nearSeen = 5.0f, farSeen = 10.0f;
// Places to run to lie this far apart at least.
constexpr float spacing = 1.0f;

}  // namespace

Evasion::Evasion(platform::Engine& engine) : engine_(engine) {}

float Evasion::pathLength(const vec3& from, const std::vector<vec3>& corners) {
    float length = 0;
    vec3 last = from;
    for (const vec3& c : corners) {
        length += glm::distance(last, c);
        last = c;
    }
    return length;
}

std::optional<Evasion::Enemy> Evasion::perceive(const vec3& eyes) const {
    const auto* p = engine_.findObjectOfType<encerrado::Psicopata>();
    if (!p || !p->object().activeInHierarchy()) return std::nullopt;
    Enemy e;
    e.at = p->transform().position();
    e.seen = inSight(eyes, e.at + vec3(0, eyeHeight, 0));
    if (!e.seen && glm::distance(e.at, eyes) > hearing) return std::nullopt;
    const vec3 f = flat(p->transform().forward());
    e.facing = glm::length(f) > 1e-4f ? glm::normalize(f) : vec3(0, 0, 1);
    const auto* music = engine_.findObjectOfType<encerrado::Agitacion>();
    e.hunting = music && music->activada;
    e.down = p->desmayado;
    return e;
}

bool Evasion::inSight(const vec3& eyes, const vec3& his) const {
    platform::PhysicsWorld* world = platform::PhysicsWorld::of(engine_);
    if (!world) return false;
    const vec3 d = his - eyes;
    const float distance = glm::length(d);
    if (distance < 1e-3f) return true;
    const std::uint32_t walls =
        engine_.project().layerMask({"Estatico", "EstaticoLigeroAlSonido", "Techo", "Elemento", "ElementoConColision"});
    platform::RaycastHit hit;
    return !world->raycast(eyes, d / distance, distance, walls, hit);
}

void Evasion::track(const Enemy& e) {
    const double now = engine_.time().now();
    if (!last_) {
        last_ = e.at;
        lastTime_ = now;
        return;
    }
    const double dt = now - lastTime_;
    if (dt < 0.25) return;
    const float speed = glm::length(flat(e.at - *last_)) / static_cast<float>(dt);
    // Faster than any walk: he was put back somewhere after a catch.
    if (speed < 8.0f && !e.down) enemySpeed_ = std::max(enemySpeed_, speed);
    last_ = e.at;
    lastTime_ = now;
}

bool Evasion::faces(const Enemy& e, const vec3& feet, float degrees) {
    const vec3 toMe = flat(feet - e.at);
    if (glm::length(toMe) < 1e-3f) return true;
    return glm::dot(e.facing, glm::normalize(toMe)) > std::cos(glm::radians(degrees));
}

bool Evasion::danger(const vec3& feet, const vec3& eyes) {
    const auto e = perceive(eyes);
    if (!e) return false;
    track(*e);
    if (e->down) return false;
    if (e->hunting) return true;
    const float d = glm::distance(e->at, feet);
    if (d < nearHeard) return true;
    if (!e->seen) return false;
    if (d < nearSeen) return true;
    // Walking this way with the player before him.
    return d < farSeen && faces(*e, feet, 50.0f);
}

bool Evasion::inTheWay(const vec3& feet, const vec3& eyes, const std::vector<vec3>& way, std::size_t next) {
    const auto e = perceive(eyes);
    if (!e || e->down || e->hunting) return false;
    track(*e);
    // The next few metres of the way.
    constexpr float ahead = 8.0f, clearance = 3.0f;
    float walked = 0;
    vec3 last = feet;
    auto nearest = [&](const vec3& a, const vec3& b) {
        const vec3 ab = b - a;
        const float t = glm::dot(ab, ab) > 1e-6f ? std::clamp(glm::dot(e->at - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
        return glm::distance(e->at, a + ab * t);
    };
    for (std::size_t k = next; k < way.size(); ++k) {
        const vec3& c = way[k];
        if (nearest(last, c) < clearance) return true;
        walked += glm::distance(last, c);
        if (walked > ahead) break;
        last = c;
    }
    return false;
}

bool Evasion::safe(const vec3& feet, const vec3& eyes) {
    const auto e = perceive(eyes);
    if (!e) return true;
    track(*e);
    if (e->down) return true;
    if (e->hunting) return false;
    const float d = glm::distance(e->at, feet);
    if (d < 8.0f) return false;
    if (!e->seen) return true;
    return d > 12.0f || !faces(*e, feet, 70.0f);
}

void Evasion::learnPlaces() {
    const auto* mesh = engine_.subsystem<platform::NavigationMesh>();
    if (!mesh || mesh == placesOf_) return;
    placesOf_ = mesh;
    places_.clear();
    const auto& t = mesh->debugTriangles();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
        const vec3 c = (t[k] + t[k + 1] + t[k + 2]) / 3.0f;
        const bool near = std::any_of(places_.begin(), places_.end(),
                                      [&](const vec3& p) { return glm::distance(p, c) < spacing; });
        if (!near) places_.push_back(c);
    }
    blindSpots_.clear();
    deadly_.clear();
    props_.clear();
    holes_.clear();
    groundFloor_.reset();
    engine_.forEachObject([&](platform::SceneObject& o) {
        if (const auto* hole = o.getComponent<encerrado::Pasadiso>(); hole && hole->punto_1 && hole->punto_2) {
            const auto a = mesh->nearestPoint(hole->punto_1->position() - vec3(0, 0.9f, 0));
            const auto b = mesh->nearestPoint(hole->punto_2->position() - vec3(0, 0.9f, 0));
            if (a && b) {
                holes_.push_back({&o, *a, *b});
                holes_.push_back({&o, *b, *a});
            }
        }
        // A floor that gives way under the player is a way down he cannot
        // take after him: he goes round by the stairs, to the noise below.
        if (const auto* drop = o.getComponent<encerrado::Caida>(); drop && drop->caida_lugar)
            if (const auto a = mesh->nearestPoint(o.transform().position() - vec3(0, 0.9f, 0)))
                holes_.push_back({&o, *a, drop->caida_lugar->position(), true});
        if (o.getComponent<encerrado::PuertaFinal>())
            if (const auto p = mesh->nearestPoint(o.transform().position())) groundFloor_ = p->y;
        if (o.getComponent<encerrado::PuntoCiego>())
            if (const auto p = mesh->nearestPoint(o.transform().position() - vec3(0, 0.9f, 0))) blindSpots_.push_back(*p);
        if (o.getComponent<encerrado::Inestable>())
            for (const auto* box : o.getComponents<platform::BoxCollider>())
                if (box->isTrigger())
                    props_.push_back({&o, {box->worldCenter(), box->size() * o.transform().lossyScale() * 0.5f + vec3(0.45f)}});
        if (o.getComponent<encerrado::ZonaMortal>())
            if (const auto* box = o.getComponent<platform::BoxCollider>())
                // With the player's own girth around it.
                deadly_.push_back({box->worldCenter(), box->size() * o.transform().lossyScale() * 0.5f + vec3(0.5f)});
    });
    places_.erase(std::remove_if(places_.begin(), places_.end(), [&](const vec3& p) { return deadly(p); }),
                  places_.end());
    links_.assign(places_.size(), {});
    for (std::size_t a = 0; a < places_.size(); ++a)
        for (std::size_t b = a + 1; b < places_.size(); ++b) {
            const float straight = glm::distance(places_[a], places_[b]);
            if (straight > 4.0f) continue;
            // Neighbours with a short walk between them, not round a wall.
            const auto path = mesh->findPath(places_[a], places_[b]);
            if (!path || path->partial || path->corners.empty()) continue;
            const float length = pathLength(places_[a], path->corners);
            if (length > straight * 1.25f + 0.5f) continue;
            links_[a].push_back({static_cast<int>(b), length});
            links_[b].push_back({static_cast<int>(a), length});
        }
    hub_ = -1;
    float shortest = std::numeric_limits<float>::infinity();
    std::vector<float> distance;
    for (std::size_t a = 0; a < places_.size(); ++a) {
        walk(places_[a], distance, nullptr);
        float sum = 0;
        for (float d : distance) sum += std::isfinite(d) ? d : 1000.0f;
        if (sum < shortest) {
            shortest = sum;
            hub_ = static_cast<int>(a);
        }
    }
    room_.assign(places_.size(), 0);
    for (std::size_t a = 0; a < places_.size(); ++a)
        for (std::size_t b = 0; b < places_.size(); ++b)
            if (a != b && std::abs(places_[a].y - places_[b].y) < 0.5f &&
                glm::length(flat(places_[a] - places_[b])) < 2.0f)
                ++room_[a];
}

bool Evasion::open(const Hole& h) const {
    if (h.drop) return true;
    // Nothing stands before it (a piece of furniture not yet dragged away).
    platform::PhysicsWorld* world = platform::PhysicsWorld::of(engine_);
    const auto* box = h.object->getComponent<platform::BoxCollider>();
    if (!world || !box) return false;
    const vec3 eyes = h.end + vec3(0, 1.6f, 0), aim = box->worldCenter();
    const std::uint32_t sight = engine_.project().layerMask({"Estatico", "Elemento", "ElementoConColision"});
    platform::RaycastHit hit;
    return world->raycast(eyes, glm::normalize(aim - eyes), glm::distance(aim, eyes) + 0.5f, sight, hit) &&
           hit.object.get() == h.object;
}

bool Evasion::inside(const Box& b, const vec3& feet) {
    const vec3 d = glm::abs(feet + vec3(0, 0.9f, 0) - b.centre);
    return d.x < b.half.x && d.y < b.half.y && d.z < b.half.z;
}

bool Evasion::deadly(const vec3& feet) const {
    return std::any_of(deadly_.begin(), deadly_.end(), [&](const Box& b) { return inside(b, feet); });
}

bool Evasion::noisy(const vec3& feet) {
    learnPlaces();
    return std::any_of(props_.begin(), props_.end(), [&](const Prop& p) {
        const auto* prop = p.object->getComponent<encerrado::Inestable>();
        return prop && !prop->caido && inside(p.trigger, feet);
    });
}

std::optional<vec3> Evasion::noisyOnWay(const vec3& from, const std::vector<vec3>& corners) {
    vec3 last = from;
    for (const vec3& corner : corners) {
        const float leg = glm::distance(last, corner);
        for (float s = 0; s <= leg; s += 0.25f) {
            const vec3 p = last + (corner - last) * (s / std::max(leg, 1e-3f));
            if (noisy(p)) return p;
        }
        last = corner;
    }
    return std::nullopt;
}

int Evasion::nearestPlace(const vec3& p) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < places_.size(); ++k) {
        // Another floor counts for more than a step aside on this one.
        const vec3 d = places_[k] - p;
        const float distance = glm::length(vec3(d.x, d.y * 3.0f, d.z));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(k);
        }
    }
    return best;
}

void Evasion::walk(const vec3& at, std::vector<float>& distance, std::vector<int>* before) const {
    const float far = std::numeric_limits<float>::infinity();
    distance.assign(places_.size(), far);
    if (before) before->assign(places_.size(), -1);
    const int start = nearestPlace(at);
    if (start < 0) return;
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    distance[start] = glm::distance(at, places_[start]);
    open.push({distance[start], start});
    while (!open.empty()) {
        const auto [d, k] = open.top();
        open.pop();
        if (d > distance[k]) continue;
        for (const Link& l : links_[k])
            if (d + l.length < distance[l.to]) {
                distance[l.to] = d + l.length;
                if (before) (*before)[l.to] = k;
                open.push({distance[l.to], l.to});
            }
    }
}

float Evasion::walkBetween(const vec3& from, const vec3& to) {
    learnPlaces();
    std::vector<float> distance;
    walk(from, distance, nullptr);
    const int k = nearestPlace(to);
    if (k < 0) return std::numeric_limits<float>::infinity();
    return distance[k] + glm::distance(places_[k], to);
}

std::optional<Evasion::Refuge> Evasion::refuge(const vec3& feet, const vec3& eyes,
                                              const std::optional<vec3>& current) {
    learnPlaces();
    const auto e = perceive(eyes);
    const auto* mesh = engine_.subsystem<platform::NavigationMesh>();
    if (!e || !mesh || !mesh->ready() || places_.empty()) return std::nullopt;
    const auto from = mesh->nearestPoint(feet);
    if (!from) return std::nullopt;
    const float ve = std::max(enemySpeed_, 0.5f);
    // His way to every place, and the player's.
    std::vector<float> his, mine;
    std::vector<int> before, hisBefore;
    walk(e->at, his, &hisBefore);
    walk(*from, mine, &before);
    // The worst moment on the player's way to each place: where he could be
    // soonest against when the player gets there. The places come out of the
    // walk nearest first, so the one before is always done.
    std::vector<std::size_t> order(places_.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return mine[a] < mine[b]; });
    std::vector<float> margin(places_.size(), -std::numeric_limits<float>::infinity());
    for (std::size_t k : order) {
        if (!std::isfinite(mine[k]) || !std::isfinite(his[k])) continue;
        const float here = (his[k] - strikeReach) / ve - mine[k] / playerSpeed;
        margin[k] = before[k] >= 0 ? std::min(margin[before[k]], here) : here;
    }
    // Which way the way to each place sets out from here (the first place
    // on it): turning back on the way run so far hands him the lead.
    const int startPlace = nearestPlace(*from);
    std::vector<int> first(places_.size(), -1);
    for (std::size_t k : order) {
        if (!std::isfinite(mine[k])) continue;
        const int b = before[k];
        first[k] = b < 0 || b == startPlace ? static_cast<int>(k) : first[b];
    }
    auto setsOut = [&](int k) {
        if (k < 0 || first[k] < 0) return vec3(0);
        const vec3 d = flat(places_[first[k]] - *from);
        return glm::length(d) > 0.3f ? glm::normalize(d) : vec3(0);
    };
    const vec3 wayRun = current ? setsOut(nearestPlace(*current)) : vec3(0);
    const vec3 hisEyes = e->at + vec3(0, eyeHeight, 0);
    constexpr float horizon = 25.0f;
    struct Choice {
        float score;
        vec3 at;
        float margin, apart;
        const platform::SceneObject* crawl;
    };
    std::vector<Choice> choices;
    // Hunted, he keeps after the player while he sees him or has him in the
    // long capsule he sees with (three metres round a line six metres ahead);
    // out of both, he walks to where he last had him and stands there. Along
    // the player's way to place k: the place on it where he loses the player
    // (-1 if he never does), and where he will stand then.
    struct Contact {
        int lostAt = -1;
        vec3 standing{0};
    };
    auto contact = [&](std::size_t k) {
        Contact out;
        if (!e->hunting) {
            out.lostAt = nearestPlace(*from);
            out.standing = e->at;
            return out;
        }
        std::vector<int> way;
        for (int n = static_cast<int>(k); n >= 0; n = before[n]) way.push_back(n);
        std::reverse(way.begin(), way.end());
        vec3 last = *from;
        for (int n : way) {
            const float t = mine[n] / playerSpeed;
            const float gap = std::max(0.0f, his[n] - ve * t);
            // Where he is then: that far from n on his way to it.
            int a = n, b = n;
            float left = gap;
            while (hisBefore[a] >= 0) {
                const float leg = glm::distance(places_[a], places_[hisBefore[a]]);
                if (leg >= left) break;
                left -= leg;
                b = a;
                a = hisBefore[a];
            }
            vec3 at = places_[a], ahead = places_[b];
            if (hisBefore[a] >= 0) {
                const vec3 behind = places_[hisBefore[a]];
                const float leg = std::max(glm::distance(at, behind), 1e-3f);
                ahead = at;
                at = at + (behind - at) * std::min(left / leg, 1.0f);
            } else if (a == n) {
                at = e->at;
            }
            vec3 f = flat(ahead - at);
            if (glm::length(f) < 1e-3f) f = flat(places_[n] - at);
            if (glm::length(f) > 1e-3f) f = glm::normalize(f);
            const vec3 player = places_[n] + vec3(0, 0.9f, 0), hisEye = at + vec3(0, eyeHeight, 0);
            const vec3 axis = f * 6.0f;
            const float along = std::clamp(glm::dot(player - hisEye, axis) / 36.0f, 0.0f, 1.0f);
            const bool held = glm::distance(player, hisEye + axis * along) < 3.0f;
            if (!held && !inSight(hisEye, player)) {
                out.lostAt = n;
                out.standing = last;
                return out;
            }
            last = places_[n];
        }
        return out;
    };
    auto consider = [&](std::size_t k, const vec3& c, float bonus, const platform::SceneObject* crawl) {
        const float walked = mine[k];
        // Standing still lets him come: a place to run to is some way off
        // (but a hole at hand is crawled through at once).
        if (!std::isfinite(walked) || (walked < 1.5f && !crawl) || walked > horizon * 1.5f) return;
        // A prop brushed past there would fall and call him to it.
        if (noisy(c)) return;
        if (crawl && margin[k] < 0.3f) return;
        const bool hidden = !inSight(hisEyes, c + vec3(0, 1.0f, 0));
        // Far from him by his own way, out of his sight, on another floor
        // (the stairs between), with room around it (a corner is where one is
        // caught). Hunted, he gives up once the player is some nine metres
        // ahead, and the player runs faster; but a floor with one stair is a
        // trap then, where he follows the player into its far corner.
        const bool otherFloor = std::abs(c.y - e->at.y) > 2.0f;
        const bool deadEnd = groundFloor_ && std::abs(c.y - *groundFloor_) > 2.0f;
        float floorScore = otherFloor ? 8.0f : 0.0f;
        if (e->hunting) floorScore = deadEnd ? -6.0f : 0.0f;
        // A way past him is a catch, however far it leads.
        const float m = margin[k];
        const float lead = m < 0 ? m * marginWeight : std::min(m, 3.0f) * 3.0f;
        float score = lead + std::min(his[k], 20.0f) * 0.6f - walked * 0.05f + (hidden ? 6.0f : 0.0f) + floorScore +
                      std::min(room_[k], 12) * 0.2f;
        // Lost on the way, and the place out of his sight from where he then
        // stands: the sooner lost the better.
        if (m >= 0 && !crawl) {
            const Contact lost = contact(k);
            if (lost.lostAt >= 0) {
                const float beyond = walked - mine[lost.lostAt];
                const vec3 standingEyes = lost.standing + vec3(0, eyeHeight, 0);
                score += 10.0f - mine[lost.lostAt] / playerSpeed + std::min(beyond, 8.0f) * 0.5f +
                         (inSight(standingEyes, c + vec3(0, 1.0f, 0)) ? -6.0f : 4.0f);
            }
        }
        // Staying with the goal chosen: turning back and forth loses the
        // lead, and the goal is only given up for a clearly better one.
        if (current && glm::distance(*current, c) < 1.0f && m >= 0) score += 8.0f;
        if (glm::dot(setsOut(static_cast<int>(k)), wayRun) < -0.2f) score -= turnBack;
        choices.push_back({score + bonus, c, m, his[k], crawl});
    };
    for (std::size_t k = 0; k < places_.size(); ++k) consider(k, places_[k], 0, nullptr);
    // Slipping through a blind spot ends a hunt.
    for (const vec3& c : blindSpots_)
        if (const int k = nearestPlace(c); k >= 0) consider(static_cast<std::size_t>(k), c, e->hunting ? 4.0f : 0.0f, nullptr);
    // So does a hole he cannot crawl through: he must go round by the doors
    // (and unhunted, it takes the player out of his sight).
    if (engine_.time().now() >= holesBarredUntil_)
        for (const Hole& h : holes_)
            // Unhunted, the noise of a fall would only bring him; and not
            // into his arms on the other side.
            if (const int k = nearestPlace(h.end), o = nearestPlace(h.other); (!h.drop || e->hunting) && k >= 0 && o >= 0)
                if (his[o] > std::max(4.0f, his[k] + 1.0f) && open(h))
                    consider(static_cast<std::size_t>(k), h.end, 14.0f, h.object);
    std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.score > b.score; });
    // The best whose way the navigation mesh gives, clear of the deadly
    // places, and of the props that fall if one can.
    std::optional<Refuge> loud;
    for (std::size_t n = 0; n < choices.size() && n < 12; ++n) {
        const Choice& c = choices[n];
        auto way = clearWay(*from, c.at);
        if (!way) continue;
        Refuge r{c.at, c.margin, c.apart, std::move(*way), c.crawl};
        if (!noisyOnWay(*from, r.way)) return r;
        if (!loud) loud = std::move(r);
    }
    return loud;
}

std::optional<std::vector<vec3>> Evasion::clearWay(const vec3& from, const vec3& to) {
    const auto* mesh = engine_.subsystem<platform::NavigationMesh>();
    const auto path = mesh ? mesh->findPath(from, to) : std::nullopt;
    if (!path || path->partial || path->corners.empty()) return std::nullopt;
    vec3 last = from;
    for (const vec3& corner : path->corners) {
        const float leg = glm::distance(last, corner);
        for (float s = 0; s < leg; s += 0.5f)
            if (deadly(last + (corner - last) * (s / std::max(leg, 1e-3f)))) return std::nullopt;
        last = corner;
    }
    return path->corners;
}

std::optional<vec3> Evasion::comesFrom() const {
    if (last_ && engine_.time().now() - lastTime_ < 1.0) return last_;
    if (hub_ >= 0) return places_[hub_];
    return std::nullopt;
}

float Evasion::comesIn(const vec3& to) {
    learnPlaces();
    const auto start = comesFrom();
    if (!start) return std::numeric_limits<float>::infinity();
    return walkBetween(*start, to) / std::max(enemySpeed_, 0.5f);
}

bool Evasion::inHouse() const {
    const auto* p = engine_.findObjectOfType<encerrado::Psicopata>();
    return p && p->object().activeInHierarchy();
}

std::optional<Evasion::Refuge> Evasion::hideout(const vec3& feet, const vec3& noise,
                                               const std::optional<vec3>& current) {
    learnPlaces();
    const auto* mesh = engine_.subsystem<platform::NavigationMesh>();
    if (!mesh || !mesh->ready() || places_.empty()) return std::nullopt;
    const auto from = mesh->nearestPoint(feet);
    const int target = nearestPlace(noise);
    if (!from || target < 0) return std::nullopt;
    const float ve = std::max(enemySpeed_, 0.5f);
    std::vector<float> mine, fromNoise, his;
    std::vector<int> before, hisBefore;
    walk(*from, mine, &before);
    walk(noise, fromNoise, nullptr);
    // His way to the noise, with how far along it each of its places lies.
    std::vector<int> route;
    if (const auto start = comesFrom()) {
        walk(*start, his, &hisBefore);
        if (std::isfinite(his[target]))
            for (int n = target; n >= 0; n = hisBefore[n]) route.push_back(n);
        std::reverse(route.begin(), route.end());
    }
    // Where he is `t` seconds from now: on his way, then at the noise.
    auto hisPlace = [&](float t) {
        const float s = ve * t;
        for (std::size_t r = 0; r + 1 < route.size(); ++r)
            if (his[route[r + 1]] >= s) {
                const float a = his[route[r]], b = his[route[r + 1]];
                const float f = b > a ? std::clamp((s - a) / (b - a), 0.0f, 1.0f) : 1.0f;
                return places_[route[r]] + (places_[route[r + 1]] - places_[route[r]]) * f;
            }
        return noise;
    };
    // The last stretch of his way, walked with the noise ahead: seen from it is seen.
    std::vector<vec3> approach;
    for (int n : route)
        if (his[target] - his[n] < 10.0f) approach.push_back(places_[n] + vec3(0, eyeHeight, 0));
    approach.push_back(noise + vec3(0, eyeHeight, 0));
    struct Choice {
        float score;
        std::size_t k;
    };
    std::vector<Choice> choices;
    for (std::size_t k = 0; k < places_.size(); ++k) {
        const float walked = mine[k];
        if (!std::isfinite(walked) || walked > 30.0f || !std::isfinite(fromNoise[k]) || fromNoise[k] < 6.0f) continue;
        if (noisy(places_[k])) continue;
        const vec3 body = places_[k] + vec3(0, 1.0f, 0);
        if (std::any_of(approach.begin(), approach.end(), [&](const vec3& eye) {
                return glm::distance(eye, body) < 14.0f && inSight(eye, body);
            }))
            continue;
        // Nowhere on the way within his reach or his sight as he comes.
        bool met = false;
        for (int n = static_cast<int>(k); !route.empty() && n >= 0 && !met; n = before[n]) {
            const vec3 him = hisPlace(mine[n] / playerSpeed);
            const float apart = glm::distance(him, places_[n]);
            met = apart < 4.0f || (apart < 10.0f && inSight(him + vec3(0, eyeHeight, 0), places_[n] + vec3(0, 1.0f, 0)));
        }
        if (met) continue;
        // Off his way: he comes along it to the noise, and walks on from there.
        float offRoute = 20.0f;
        for (int n : route) offRoute = std::min(offRoute, glm::distance(places_[n], places_[k]));
        float score = std::min(fromNoise[k], 25.0f) + std::min(offRoute, 8.0f) - walked * 0.2f +
                      std::min(room_[k], 12) * 0.2f;
        if (current && glm::distance(*current, places_[k]) < 1.0f) score += 10.0f;
        choices.push_back({score, k});
    }
    std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.score > b.score; });
    for (std::size_t n = 0; n < choices.size() && n < 12; ++n) {
        const std::size_t k = choices[n].k;
        auto way = clearWay(*from, places_[k]);
        if (!way || noisyOnWay(*from, *way)) continue;
        const float apart = his.empty() || !std::isfinite(his[k]) ? 0.0f : his[k];
        return Refuge{places_[k], 0, apart, std::move(*way), nullptr};
    }
    return std::nullopt;
}

std::string Evasion::describe(const vec3& feet, const vec3& eyes) const {
    const auto e = perceive(eyes);
    if (!e) return "the enemy is out of earshot";
    char line[200];
    std::snprintf(line, sizeof line, "the enemy at (%.1f, %.1f, %.1f), %.1f m away%s%s%s, %.1f m/s; the player at (%.1f, %.1f, %.1f)",
                  e->at.x, e->at.y, e->at.z, glm::distance(e->at, feet), e->seen ? ", in sight" : "",
                  e->hunting ? ", hunting" : "", e->down ? ", knocked out" : "", enemySpeed_, feet.x, feet.y, feet.z);
    return line;
}

}  // namespace testing_support
