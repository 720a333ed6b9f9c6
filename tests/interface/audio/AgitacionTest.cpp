// The agitation layer: its sources rise toward their authored volumes three
// times faster than they fall to silence, and stay off while the enemy lies
// knocked out.
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "enemy/Psicopata.h"
#include "interface/audio/Agitacion.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

using encerrado::Agitacion;

namespace pruebas_agitacion {
namespace {

class CapaDeAgitacion : public testing_support::EngineFixture {
protected:
    CapaDeAgitacion() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        loadScene(R"({"objects": [
          {"name": "Enemigo", "components": [{"type": "Psicopata"}]},
          {"name": "Agitacion", "components": [
            {"type": "AudioSource", "volume": 0.8, "loop": true},
            {"type": "AudioSource", "volume": 0.4, "loop": true},
            {"type": "Agitacion"}]}]})");
    }

    Agitacion& agitacion() { return *component<Agitacion>("Agitacion"); }
    std::vector<platform::AudioSource*> fuentes() {
        return find("Agitacion")->getComponents<platform::AudioSource>();
    }
    void volumenes(float a, float b) {
        fuentes()[0]->setVolume(a);
        fuentes()[1]->setVolume(b);
    }
};

TEST_F(CapaDeAgitacion, TakesItsSourcesAndTheirAuthoredVolumes) {
    ASSERT_EQ(agitacion().fuentesDeAudio.size(), 2u);
    EXPECT_EQ(agitacion().fuentesDeAudio[1].get(), fuentes()[1]);
    EXPECT_EQ(agitacion().volumenesObjetivo, (std::vector<float>{0.8f, 0.4f}));
    EXPECT_FALSE(agitacion().activada);
    EXPECT_EQ(agitacion().psicopata.get(), component<encerrado::Psicopata>("Enemigo"));
}

struct Caso {
    const char* nombre;
    bool activada;
    bool desmayado;
    float desde_a, desde_b;  // the volumes before the frames
    double dt;
    int frames;
    float a, b;  // the volumes after them
};

class FundidoDeAgitacion : public CapaDeAgitacion, public testing::WithParamInterface<Caso> {};

TEST_P(FundidoDeAgitacion, MovesTheVolumesTowardTheirTarget) {
    const Caso& c = GetParam();
    step(1);  // the first frame, at the authored volumes
    volumenes(c.desde_a, c.desde_b);
    agitacion().activada = c.activada;
    component<encerrado::Psicopata>("Enemigo")->desmayado = c.desmayado;
    step(c.frames, c.dt);
    EXPECT_NEAR(fuentes()[0]->volume(), c.a, 1e-4f);
    EXPECT_NEAR(fuentes()[1]->volume(), c.b, 1e-4f);
    EXPECT_EQ(agitacion().activada, c.activada && !c.desmayado);
}

// 10 frames of 0.02 s: rising at 3/s leaves 0.94^10 = 0.5386 of the way,
// falling at 1/s leaves 0.98^10 = 0.8171; 50 falling frames leave 0.3642.
INSTANTIATE_TEST_SUITE_P(
    Casos, FundidoDeAgitacion,
    testing::Values(Caso{"Sube", true, false, 0, 0, 0.02, 10, 0.8f * (1 - 0.538615f), 0.4f * (1 - 0.538615f)},
                    Caso{"Baja", false, false, 0.8f, 0.4f, 0.02, 10, 0.8f * 0.817073f, 0.4f * 0.817073f},
                    Caso{"BajaUnSegundo", false, false, 0.8f, 0.4f, 0.02, 50, 0.8f * 0.364170f, 0.4f * 0.364170f},
                    // Something else turned a source up: it is drawn back.
                    Caso{"VuelveASuVolumen", true, false, 1, 1, 0.02, 10, 0.8f + 0.2f * 0.538615f,
                         0.4f + 0.6f * 0.538615f},
                    // The factor is at most 1: a long frame lands on the target.
                    Caso{"FrameLargo", true, false, 0, 0, 0.5, 1, 0.8f, 0.4f},
                    // Knocked out: forced off every frame, so it falls.
                    Caso{"EnemigoDesmayado", true, true, 0.8f, 0.4f, 0.02, 10, 0.8f * 0.817073f,
                         0.4f * 0.817073f}),
    [](const testing::TestParamInfo<Caso>& p) { return std::string(p.param.nombre); });

TEST_F(CapaDeAgitacion, CannotBeSwitchedOnWhileTheEnemyIsKnockedOut) {
    component<encerrado::Psicopata>("Enemigo")->desmayado = true;
    for (int i = 0; i < 20; ++i) {
        agitacion().activada = true;
        step(1);
        EXPECT_FALSE(agitacion().activada) << "frame " << i;
    }
    EXPECT_LT(fuentes()[0]->volume(), 0.8f * 0.7f);
    component<encerrado::Psicopata>("Enemigo")->desmayado = false;
    agitacion().activada = true;
    step(1);
    EXPECT_TRUE(agitacion().activada) << "on again once he is up";
}

TEST_F(CapaDeAgitacion, WithoutAnEnemyItFadesAsAsked) {
    loadScene(R"({"objects": [{"name": "Agitacion", "components": [
        {"type": "AudioSource", "volume": 0.5}, {"type": "Agitacion"}]}]})");
    EXPECT_EQ(log().count("no enemy in the scene"), 1);
    step(1);
    fuentes()[0]->setVolume(0);
    agitacion().activada = true;
    stepSeconds(3);
    EXPECT_NEAR(fuentes()[0]->volume(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace pruebas_agitacion
