// The music and its fade-out at 0.5 a second.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/audio/Musica.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

using encerrado::Musica;

namespace pruebas_musica {
namespace {

class MusicaDeEscena : public testing_support::EngineFixture {
protected:
    MusicaDeEscena() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        // Ten seconds of a steady tone, looping.
        engine().assets().put<platform::AudioClip>(
            "sonidos/musica.wav", std::make_shared<platform::AudioClip>(1, 1000, std::vector<std::int16_t>(10000, 1000)));
    }

    void cargar(float volumen) {
        loadScene(R"({"objects": [{"name": "Musica", "components": [
            {"type": "AudioSource", "clip": "sonidos/musica.wav", "loop": true, "playOnEnable": true, "volume": )" +
                  std::to_string(volumen) + R"(},
            {"type": "Musica", "fuente": "/Musica"}]}]})");
        step(1);
    }
    platform::AudioSource& fuente() { return *component<platform::AudioSource>("Musica"); }
};

TEST_F(MusicaDeEscena, PublishesTheLastOneCreated) {
    cargar(1);
    EXPECT_EQ(Musica::musica.get(), component<Musica>("Musica"));
    engine().createObject("Otra").addComponent<Musica>();
    EXPECT_EQ(Musica::musica->object().name(), "Otra");
}

TEST_F(MusicaDeEscena, LowersTheVolumeByHalfASecond) {
    // Frames of 0.02 s; the call takes the first step at once, as for a
    // frame of the last length, so n frames later it has faded n + 1 steps.
    const struct {
        float volumen;
        int frames_oida;    // still heard, at volumen - 0.01 × (frames + 1)
        int frames_callada;  // silent: 0.6 s and 2 s of fading
    } filas[] = {{0.3f, 24, 29}, {1.0f, 90, 99}};
    for (const auto& f : filas) {
        cargar(f.volumen);
        Musica::musica->DesvanecerMusica();
        step(f.frames_oida);
        EXPECT_NEAR(fuente().volume(), f.volumen - 0.01f * static_cast<float>(f.frames_oida + 1), 1e-4f)
            << f.volumen;
        step(f.frames_callada - f.frames_oida);
        EXPECT_LT(fuente().volume(), 1e-5f) << f.volumen;
        step(1);
        EXPECT_EQ(fuente().volume(), 0) << f.volumen;
        EXPECT_TRUE(fuente().isPlaying()) << "the music goes on at volume 0";
        step(1);
        EXPECT_EQ(engine().routines().count(*Musica::musica), 0) << "the fade ends on finding it at 0";
    }
}

TEST_F(MusicaDeEscena, ASecondFadeAlongsideOnlyMakesItFaster) {
    cargar(1);
    Musica::musica->DesvanecerMusica();
    Musica::musica->DesvanecerMusica();
    step(24);  // 25 steps of each: 1 - 2 × 0.25
    EXPECT_NEAR(fuente().volume(), 0.5f, 1e-4f);
}

TEST_F(MusicaDeEscena, WithoutASourceAFadeDoesNothing) {
    loadScene(R"({"objects": [{"name": "Musica", "components": [{"type": "Musica"}]}]})");
    EXPECT_EQ(log().count("no music source"), 1);
    Musica::musica->DesvanecerMusica();
    step(5);
    EXPECT_EQ(engine().routines().count(*Musica::musica), 0);
}

}  // namespace
}  // namespace pruebas_musica
