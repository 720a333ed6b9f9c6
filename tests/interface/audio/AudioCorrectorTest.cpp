// Occlusion: sources damped to a fifth behind a wall, a floor or a solid
// element between the corrector and the ear, and smoothly back in the open.
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/audio/AudioCorrector.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

using encerrado::AudioCorrector;

namespace pruebas_oclusion {
namespace {

// 10 frames of 0.02 s at 5/s leave 0.9^10 = 0.3487 of the way.
constexpr float queda_en_02s = 0.348678f;

class Oclusion : public testing_support::EngineFixture {
protected:
    Oclusion() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // The ear at the origin, the corrector 10 m ahead with two sources by
    // it, and a wall of 4 × 4 m on `capa` halfway between them (or none).
    void cargar(const std::string& capa) {
        const std::string pared =
            capa.empty() ? "" : R"(, {"name": "Pared", "layer": ")" + capa + R"(", "position": [0, 1, 5],
                 "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]})";
        loadScene(R"({"objects": [
          {"name": "Oido", "position": [0, 1, 0], "components": [{"type": "AudioListener"}]},
          {"name": "Sirena", "position": [0, 1, 10], "components": [
            {"type": "AudioCorrector", "fuentes": ["/Sirena/Alta", "/Sirena/Baja"]}],
           "children": [
            {"name": "Alta", "components": [{"type": "AudioSource", "volume": 1, "loop": true, "spatial": true}]},
            {"name": "Baja", "components": [{"type": "AudioSource", "volume": 0.5, "loop": true, "spatial": true}]}]})" +
                  pared + "]}");
    }
    float alta() { return component<platform::AudioSource>("Alta")->volume(); }
    float baja() { return component<platform::AudioSource>("Baja")->volume(); }
};

struct Capa {
    const char* capa;
    bool tapa;
};

class PorCapa : public Oclusion, public testing::WithParamInterface<Capa> {};

TEST_P(PorCapa, DampsToAFifthOnlyBehindTheObstacleLayers) {
    const Capa& c = GetParam();
    cargar(c.capa);
    step(1);  // the first run records the volumes and the first frame damps
    step(9);
    const float lejos = c.tapa ? 0.8f * (1 - queda_en_02s) : 0;
    EXPECT_NEAR(alta(), 1 - lejos, 1e-3f) << "about 63 % of the way in 0.2 s";
    EXPECT_NEAR(baja(), 0.5f - 0.5f * lejos, 1e-3f);
    stepSeconds(2);
    EXPECT_NEAR(alta(), c.tapa ? 0.2f : 1.0f, 1e-3f);
    EXPECT_NEAR(baja(), c.tapa ? 0.1f : 0.5f, 1e-3f);
    EXPECT_EQ(component<AudioCorrector>("Sirena")->HayObstaculo(), c.tapa);
}

INSTANTIATE_TEST_SUITE_P(Capas, PorCapa,
                         testing::Values(Capa{"Estatico", true}, Capa{"ElementoConColision", true},
                                         Capa{"PisoAgente", true}, Capa{"Default", false},
                                         Capa{"Elemento", false}, Capa{"EstaticoLigeroAlSonido", false},
                                         Capa{"", false}),
                         [](const testing::TestParamInfo<Capa>& p) {
                             return std::string(*p.param.capa ? p.param.capa : "SinPared");
                         });

TEST_F(Oclusion, ComesBackSmoothlyWhenTheLineClears) {
    cargar("Estatico");
    stepSeconds(2);
    ASSERT_NEAR(alta(), 0.2f, 1e-3f);
    find("Pared")->setActive(false);
    step(10);
    EXPECT_NEAR(alta(), 0.2f + 0.8f * (1 - queda_en_02s), 1e-3f);
    stepSeconds(2);
    EXPECT_NEAR(alta(), 1.0f, 1e-3f);
    // The ear walks behind the wall again.
    find("Pared")->setActive(true);
    stepSeconds(2);
    EXPECT_NEAR(alta(), 0.2f, 1e-3f);
}

TEST_F(Oclusion, OtherChangesOfVolumeAreDrawnBack) {
    cargar("");
    stepSeconds(0.5);
    component<platform::AudioSource>("Alta")->setVolume(0);
    stepSeconds(2);
    EXPECT_NEAR(alta(), 1.0f, 1e-3f);
}

TEST_F(Oclusion, WithoutAListenerNothingIsDampedAndOneLineSaysSo) {
    loadScene(R"({"objects": [
      {"name": "Sirena", "components": [{"type": "AudioSource", "volume": 0.7}, {"type": "AudioCorrector", "fuentes": ["/Sirena"]}]},
      {"name": "Pared", "layer": "Estatico", "position": [0, 0, 1], "components": [{"type": "BoxCollider"}]}]})");
    EXPECT_EQ(log().count("no audio listener"), 1);
    stepSeconds(1);
    EXPECT_NEAR(component<platform::AudioSource>("Sirena")->volume(), 0.7f, 1e-6f);
}

}  // namespace
}  // namespace pruebas_oclusion
