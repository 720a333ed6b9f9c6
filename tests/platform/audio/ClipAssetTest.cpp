/*
 * Writes small sound files into a temporary folder, loads scenes whose AudioSource components name
 * them, and checks which clips come out. The fixture points the engine's asset root at that folder
 * when it is built, so a test has to write its files before it calls loadScene. Outcomes are read
 * from the components, the log and the recorded audio requests.
 */
#include <fstream>

#include "tests/platform/audio/AudioFixture.h"
#include "tests/platform/services/TempFolder.h"

using Kind = platform::AudioRequest::Kind;
using testing_support::TempFolder;

namespace {

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A 16-bit mono WAV of `frames` samples at 1000 Hz.
std::string smallWav(std::uint32_t frames) {
    // Little-endian, low byte first: 600 is 0x258 and becomes the bytes 58 02 00 00.
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    // Two bytes a sample, so 300 frames make 600 bytes of data and a RIFF size of 636. The
    // explicit lengths below keep the zero bytes inside the literals, where a plain C string would
    // end.
    const std::uint32_t data = frames * 2;
    return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + std::string("\x01\x00\x01\x00", 4) + u32(1000) +
           u32(2000) + std::string("\x02\x00\x10\x00", 4) + "data" + u32(data) + std::string(data, '\x10');
}

class ClipAssetTest : public testing_support::AudioFixture {
protected:
    // As a member it exists before the constructor body runs, so its path is ready for setRoot.
    TempFolder assets;
    ClipAssetTest() { engine().assets().setRoot(assets.path()); }
};

}  // namespace

// Scene data names WAV and Ogg files; a damaged one is a load warning and an
// empty clip that plays nothing, and the scene loads all the same.
TEST_F(ClipAssetTest, SceneDataLoadsClipFilesAndADamagedOneIsAnEmptyClip) {
    TempFolder::write(assets / "sonidos/puerta.wav", smallWav(300));
    TempFolder::write(assets / "sonidos/tono.ogg", bytesOf(std::string(AUDIO_TEST_DATA) + "/tone_mono.ogg"));
    // Thirty bytes end inside the format chunk, before the data chunk has begun.
    TempFolder::write(assets / "sonidos/roto.wav", smallWav(300).substr(0, 30));
    TempFolder::write(assets / "sonidos/roto.ogg", "OggS and nothing else");
    loadScene(R"({"objects": [
        {"name": "Puerta", "components": [{"type": "AudioSource", "clip": "sonidos/puerta.wav"}]},
        {"name": "Tono", "components": [{"type": "AudioSource", "clip": "sonidos/tono.ogg"}]},
        {"name": "RotoWav", "components": [{"type": "AudioSource", "clip": "sonidos/roto.wav"}]},
        {"name": "RotoOgg", "components": [{"type": "AudioSource", "clip": "sonidos/roto.ogg"}]},
        {"name": "Falta", "components": [{"type": "AudioSource", "clip": "sonidos/falta.wav"}]}
    ]})");

    ASSERT_TRUE(source("Puerta")->clip());
    // 300 frames at 1000 Hz last 0.3 s.
    EXPECT_DOUBLE_EQ(source("Puerta")->clip()->length(), 0.3);
    ASSERT_TRUE(source("Tono")->clip());
    EXPECT_EQ(source("Tono")->clip()->sampleRate(), 22050);

    for (const char* name : {"RotoWav", "RotoOgg", "Falta"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(source(name)->clip());
        // The reference keeps the path it was given even though no clip stands behind it.
        EXPECT_FALSE(source(name)->clip().path.empty());
        source(name)->play();
        EXPECT_FALSE(source(name)->isPlaying());
    }
    EXPECT_TRUE(log().contains("roto.wav"));
    EXPECT_TRUE(log().contains("roto.ogg"));
    EXPECT_TRUE(log().contains("falta.wav"));
    EXPECT_EQ(log().errors(), 0);
    // Checked before the good sources play, so the two requests counted below are theirs alone.
    EXPECT_TRUE(requests(Kind::Play).empty());

    source("Puerta")->play();
    source("Tono")->play();
    EXPECT_EQ(requests(Kind::Play).size(), 2u);
}

TEST_F(ClipAssetTest, OneClipFileIsDecodedOnceForEveryObjectThatNamesIt) {
    TempFolder::write(assets / "sonidos/paso.wav", smallWav(100));
    loadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "AudioSource", "clip": "sonidos/paso.wav"}]},
        {"name": "B", "components": [{"type": "AudioSource", "clip": "sonidos/paso.wav"}]}
    ]})");
    ASSERT_TRUE(source("A")->clip());
    // Compares addresses, not contents: two equal copies would fail here.
    EXPECT_EQ(source("A")->clip().get(), source("B")->clip().get());
}
