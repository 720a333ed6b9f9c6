// Particles: play, stop emitting and let the living ones finish.
#include "platform/render/ParticleEmitter.h"
#include "tests/platform/render/RenderFixture.h"

using namespace platform;

namespace {

// Emitters are loaded from small scenes and moved on by game time, and their living particles are
// counted. Births follow from rate and time, deaths from lifetime, and maxParticles caps the
// total, so the expected counts can be worked out by hand.
class Particles : public render_tests::RenderFixture {};

TEST_F(Particles, StopLetsTheLivingParticlesFinish) {
    loadScene(R"({ "objects": [ { "name": "Llama", "position": [0, 1, 0], "components": [
        { "type": "ParticleEmitter", "rate": 50, "lifetime": 0.5, "speed": 2, "spread": 10 } ] } ] })");
    auto* e = component<ParticleEmitter>("Llama");
    stepSeconds(0.4);
    // At 50 a second, 0.4 seconds give about 20 births, and none has reached its 0.5 second
    // lifetime. The limits leave room for frame rounding.
    const int alive = e->particleCount();
    EXPECT_GT(alive, 10);
    EXPECT_LE(alive, 25);
    // They rise along the object's up axis from where it stands.
    for (const auto& p : e->particles()) EXPECT_GE(p.position.y, 1.0f);

    e->stop();
    EXPECT_FALSE(e->isPlaying());
    step(1);
    EXPECT_LE(e->particleCount(), alive);
    EXPECT_GT(e->particleCount(), 0);
    // isPlaying is about emitting, while isAlive stays true as long as particles remain.
    EXPECT_TRUE(e->isAlive());
    // Slightly longer than the lifetime, so even the last one born before the stop has expired.
    stepSeconds(0.52);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_FALSE(e->isAlive());

    e->play();
    stepSeconds(0.1);
    EXPECT_GT(e->particleCount(), 0);
}

TEST_F(Particles, WaitForPlayWhenAskedAndVanishWithTheirObject) {
    loadScene(R"({ "objects": [ { "name": "Chispas", "components": [
        { "type": "ParticleEmitter", "playOnStart": false, "rate": 100, "maxParticles": 5, "lifetime": 2 } ] } ] })");
    auto* e = component<ParticleEmitter>("Chispas");
    stepSeconds(0.2);
    EXPECT_EQ(e->particleCount(), 0);
    // A direct emit works while the emitter is not playing.
    e->emit(3);
    EXPECT_EQ(e->particleCount(), 3);
    e->play();
    // Half a second at 100 a second would add about 50; with a 2 second lifetime none expires, so
    // only the cap holds the count at 5.
    stepSeconds(0.5);
    EXPECT_EQ(e->particleCount(), 5);  // capped
    find("Chispas")->setActive(false);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(Particles, ALongFrameDoesNotFloodTheEmitter) {
    loadScene(R"({ "objects": [ { "name": "Llama", "components": [
        { "type": "ParticleEmitter", "rate": 10, "lifetime": 1, "maxParticles": 1000 } ] } ] })");
    auto* e = component<ParticleEmitter>("Llama");
    // Thirty seconds at 10 a second would be 300 births, well below the cap of 1000. Only those
    // from the last second can still live: about 10, with one allowed at the edge.
    e->simulate(30);
    EXPECT_LE(e->particleCount(), 11);
}

}  // namespace
