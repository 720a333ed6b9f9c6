// The sound bank and the two ways its clips are played.
#include <gmock/gmock.h>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "tests/support/EngineFixture.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

using encerrado::Reproduccion;
using encerrado::Sonidos;
using platform::AudioRequest;

namespace {

// The fixture sets up the game, switches to the test assets and loads a bank plus a camera holding
// an audio source. The bank's fields take different shapes: a single clip, an array of one, an
// empty array and an array of two, while cerrar_puerta is left out of the JSON to serve as the
// unset clip. Tests play through Reproduccion, then read back either the recorded one-shots or the
// state of the camera's source.
class Banco : public testing_support::EngineFixture {
protected:
    Banco() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        useTestAssets();
        loadScene(R"({"objects": [
          {"name": "Banco", "components": [{"type": "Sonidos", "agarrar_objeto": "sonidos/golpe.wav",
            "caida_objeto": ["sonidos/golpe.wav"], "piso_cruje": [], "abrir_puerta": ["sonidos/golpe.wav", "sonidos/chirrido.wav"]}]},
          {"name": "Camara", "components": [{"type": "AudioSource"}, {"type": "AudioListener"}]}
        ]})");
    }
    // Filters the backend's recording down to one-shots, keeping their order. Nothing here clears
    // the recording, so the counts add up over a whole test.
    std::vector<AudioRequest> oneShots() {
        std::vector<AudioRequest> out;
        for (auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
            if (r.kind == AudioRequest::Kind::OneShot) out.push_back(r);
        return out;
    }
};

}  // namespace

TEST_F(Banco, PublishesItselfWithItsClips) {
    // Fatal on failure, because the lines below dereference this pointer.
    ASSERT_TRUE(Sonidos::sonidos);
    EXPECT_TRUE(Sonidos::sonidos->agarrar_objeto);
    EXPECT_FALSE(Sonidos::sonidos->cerrar_puerta) << "not set in this scene";
    EXPECT_EQ(Sonidos::sonidos->abrir_puerta.size(), 2u);
}

TEST_F(Banco, ClipsAtAPointWithTheirVolume) {
    Reproduccion::en_punto(engine(), Sonidos::sonidos->agarrar_objeto, {1, 2, 3}, 0.75f);
    Reproduccion::en_punto(engine(), Sonidos::sonidos->cerrar_puerta, {0, 0, 0}, 0.5f);  // missing: nothing
    // Two calls but one request: the unset clip recorded nothing. The check is fatal because index
    // 0 is read next.
    ASSERT_EQ(oneShots().size(), 1u);
    EXPECT_EQ(oneShots()[0].clip, "sonidos/golpe.wav");
    EXPECT_EQ(oneShots()[0].point, platform::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(oneShots()[0].volume, 0.75f);
}

TEST_F(Banco, ARandomPickStaysInsideItsArray) {
    // The order of the two loops matters further down: requests 0 to 19 come from caida_objeto and
    // 20 to 59 from abrir_puerta.
    for (int i = 0; i < 20; ++i) Reproduccion::uno_al_azar(engine(), Sonidos::sonidos->caida_objeto, {0, 0, 0}, 0.75f);
    for (int i = 0; i < 40; ++i) Reproduccion::uno_al_azar(engine(), Sonidos::sonidos->abrir_puerta, {0, 0, 0}, 0.5f);
    Reproduccion::uno_al_azar(engine(), Sonidos::sonidos->piso_cruje, {0, 0, 0}, 0.4f);  // empty: nothing
    const auto shots = oneShots();
    // 20 + 40 + 0 = 60, so the empty array added no request.
    ASSERT_EQ(shots.size(), 60u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(shots[static_cast<size_t>(i)].clip, "sonidos/golpe.wav");
    std::set<std::string> doors;
    for (size_t i = 20; i < shots.size(); ++i) doors.insert(shots[i].clip);
    // If both clips are equally likely, 40 draws miss one of them with a chance of 2 / 2^40, so
    // this does not fail by bad luck in practice.
    EXPECT_EQ(doors.size(), 2u) << "both door clips come up";
}

TEST_F(Banco, ALaterClipOnTheCameraSourceReplacesTheFirst) {
    auto* fuente = component<platform::AudioSource>("Camara");
    fuente->setLoop(true);  // left looping by an earlier use: a clip played here is heard once
    Reproduccion::en_fuente(fuente, Sonidos::sonidos->agarrar_objeto, 0.7f);
    // Index 1 is chirrido.wav, a different file from agarrar_objeto's golpe.wav, so the path read
    // below tells which call won.
    Reproduccion::en_fuente(fuente, Sonidos::sonidos->abrir_puerta[1], 0.4f);
    EXPECT_TRUE(fuente->isPlaying());
    EXPECT_EQ(fuente->clip().path, "sonidos/chirrido.wav");
    EXPECT_FLOAT_EQ(fuente->volume(), 0.4f);
    EXPECT_FALSE(fuente->loop());
    // No source, or no clip: nothing plays and the source keeps its clip.
    Reproduccion::en_fuente(nullptr, Sonidos::sonidos->agarrar_objeto, 1);
    Reproduccion::en_fuente(fuente, Sonidos::sonidos->cerrar_puerta, 1);
    EXPECT_EQ(fuente->clip().path, "sonidos/chirrido.wav");
    EXPECT_FLOAT_EQ(fuente->volume(), 0.4f);
    // Playing on a source leaves no one-shot request behind, not even for the two calls that did
    // play.
    EXPECT_TRUE(oneShots().empty());
}
