/*
 * Spawns, moves and removes particles on the CPU. Time arrives through simulate, which ages and
 * moves the living ones, drops the expired and then spawns what the rate has built up in owed_.
 * Bursts through emit bypass that count and work even while stopped, but share the limit on living
 * particles.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

void ParticleEmitter::declare(ClassBuilder<ParticleEmitter>& c) {
    c.field("playOnStart", &ParticleEmitter::playOnStart)
        .field("rate", &ParticleEmitter::rate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("speed", &ParticleEmitter::speed)
        .field("spread", &ParticleEmitter::spread)
        .field("radius", &ParticleEmitter::radius)
        .field("size", &ParticleEmitter::size)
        .field("endSize", &ParticleEmitter::endSize)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("gravity", &ParticleEmitter::gravity)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("additive", &ParticleEmitter::additive)
        .method("play", &ParticleEmitter::play)
        .method("stop", &ParticleEmitter::stop)
        .method("clear", &ParticleEmitter::clear);
}

void ParticleEmitter::onCreate() {
    // Its own sequence, so that particles never shift the game's random draws.
    random_.seed(static_cast<std::minstd_rand::result_type>(engine().options().seed * 7919 + 17));
    if (playOnStart) playing_ = true;
}

// playing_ is left as it is, so an emitter that was playing goes on when it is enabled again.
void ParticleEmitter::onDisable() {
    particles_.clear();
    owed_ = 0;
}

void ParticleEmitter::play() { playing_ = true; }

void ParticleEmitter::stop() {
    playing_ = false;
    owed_ = 0;
}

void ParticleEmitter::clear() { particles_.clear(); }

float ParticleEmitter::uniform(float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(random_);
}

void ParticleEmitter::spawn() {
    // A particle refused here is lost, not postponed: simulate has already taken it off owed_.
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
    const Transform& t = transform();
    vec3 offset{0};
    if (radius > 0) {
        // Points are drawn from a cube until one falls inside the unit ball, which spreads them
        // evenly through its volume.
        do offset = vec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        while (glm::dot(offset, offset) > 1);
        offset *= radius;
    }
    // A direction inside the cone around the object's up axis.
    const float cone = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding them at the axis.
    const float cosTheta = uniform(std::cos(cone), 1);
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = uniform(0, 6.2831853f);
    const vec3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    const vec3 direction = t.rotation() * local;
    particles_.push_back({t.position() + offset, direction * speed, 0, lifetime * uniform(0.75f, 1.0f)});
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleEmitter::simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // Fractions carry over between frames: at rate 30 a frame of 1/60 s adds 0.5, so one particle
    // is born every second frame.
    owed_ += std::max(rate, 0.0f) * seconds;
    // A long frame does not flood the emitter: at most one lifetime's worth.
    owed_ = std::min(owed_, std::max(rate, 0.0f) * std::max(lifetime, 0.0f) + 1);
    // With rate 30 and lifetime 0.8 the cap above allows at most 25 births here.
    while (owed_ >= 1) {
        owed_ -= 1;
        spawn();
    }
}

}  // namespace platform
