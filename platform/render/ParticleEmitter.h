#pragma once

#include <random>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/ComponentClass.h"

namespace platform {

// Small bright particles for flames and sparks: born at the object (within
// `radius`), thrown along its up axis (+Y) inside a cone of `spread`
// degrees, pulled by `gravity`, growing from `size` to `endSize` and fading
// from `startColor` to `endColor` over their `lifetime`. `stop` ends the
// emission and lets the living particles finish; `play` starts it again.
// Particles live in the world: moving the emitter leaves them behind.
//
// Scene data: "playOnStart", "rate" (per second), "lifetime", "speed",
// "spread", "radius", "size", "endSize", "startColor", "endColor",
// "gravity", "maxParticles", "additive" (light adds up, for fire; else
// alpha-blended, for smoke or dust).
class ParticleEmitter : public Component {
public:
    static void declare(ClassBuilder<ParticleEmitter>& c);

    struct Particle {
        vec3 position;
        vec3 velocity;
        float age;
        float lifetime;
    };

    bool playOnStart = true;
    float rate = 30;
    float lifetime = 0.8f;
    float speed = 1;
    float spread = 15;
    float radius = 0;
    float size = 0.08f;
    float endSize = 0.02f;
    Color startColor{1, 0.7f, 0.3f, 1};
    Color endColor{1, 0.1f, 0, 0};
    vec3 gravity{0, 0, 0};
    int maxParticles = 300;
    bool additive = true;

    void play();
    void stop();
    void clear();
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Emits n particles at once (a burst of sparks).
    void emit(int count);

    // Called by the renderer once per frame with the frame's time.
    void simulate(float seconds);

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void spawn();
    float uniform(float a, float b);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float owed_ = 0;
    std::minstd_rand random_;
};

}  // namespace platform
