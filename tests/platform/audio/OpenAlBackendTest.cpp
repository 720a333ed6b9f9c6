/*
 * Drives the OpenAL backend on a silent device and reads the outcome back through OpenAL's own
 * calls. The fixture's tests open voices on the backend directly and use sourceOf to reach the
 * OpenAL source behind a voice. The final test goes through an engine, a scene and an AudioSource
 * component instead. OpenAL's getters answer for the current context, so a backend must be open
 * before they are called, and tests skip where none can be opened.
 */
#include <AL/al.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioListener.h"
#include "platform/audio/OpenAlBackend.h"
#include "tests/platform/audio/AudioFixture.h"

using platform::AudioClip;
using platform::OpenAlBackend;
using platform::vec3;
using platform::VoiceSettings;

namespace {

// OpenAL Soft's null device mixes in real time with no sound card, so the
// device backend runs here as it does on a desktop.
std::unique_ptr<OpenAlBackend> openNullDevice(std::string& error) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    // The variable has to be set by now, because OpenAL Soft picks its driver when it starts up.
    return OpenAlBackend::open(error);
}

// Samples are stored interleaved, so the vector holds frames times channels: 0.02 s is 160 frames,
// and 0.5 s in stereo is 4000 frames in 8000 samples.
std::shared_ptr<const AudioClip> tone(double seconds, int channels = 1) {
    const auto frames = static_cast<size_t>(seconds * 8000);
    return std::make_shared<AudioClip>(channels, 8000, std::vector<std::int16_t>(frames * channels, 3000));
}

// OpenAL leaves the output alone when a query fails, so the zero makes a failed query return 0
// rather than garbage.
ALint sourceInt(ALuint source, ALenum what) {
    ALint v = 0;
    alGetSourcei(source, what, &v);
    return v;
}

class OpenAlBackendTest : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running, which is why the bodies use backend
    // without a null check.
    void SetUp() override {
        std::string error;
        backend = openNullDevice(error);
        if (!backend) GTEST_SKIP() << "OpenAL Soft has no null device here: " << error;
    }
    std::unique_ptr<OpenAlBackend> backend;
};

}  // namespace

TEST_F(OpenAlBackendTest, PlayHandsTheClipAndItsSettingsToTheSource) {
    const auto clip = tone(2.0);
    const auto voice = backend->openVoice("Radio", false);
    ASSERT_NE(voice, platform::noVoice);
    const ALuint source = backend->sourceOf(voice);
    VoiceSettings s;
    s.volume = 0.3f;
    s.loop = true;
    s.spatial = true;
    s.position = {1, 2, 3};
    backend->play(voice, clip, "sonidos/tono.wav", s);
    EXPECT_TRUE(backend->isPlaying(voice));
    EXPECT_EQ(sourceInt(source, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(sourceInt(source, AL_LOOPING), AL_TRUE);
    // A spatial voice is placed in the world, not relative to the listener.
    EXPECT_EQ(sourceInt(source, AL_SOURCE_RELATIVE), AL_FALSE);
    ALfloat gain = 0, p[3] = {0, 0, 0};
    alGetSourcef(source, AL_GAIN, &gain);
    alGetSourcefv(source, AL_POSITION, p);
    EXPECT_FLOAT_EQ(gain, 0.3f);
    // OpenAL's Z points backward.
    EXPECT_FLOAT_EQ(p[0], 1);
    EXPECT_FLOAT_EQ(p[1], 2);
    EXPECT_FLOAT_EQ(p[2], -3);

    backend->setVolume(voice, 0.9f);
    // Without spatial placement the source becomes relative to the listener, so it no longer
    // changes with the listener's place.
    backend->setPlacement(voice, false, {5, 5, 5});
    alGetSourcef(source, AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.9f);
    EXPECT_EQ(sourceInt(source, AL_SOURCE_RELATIVE), AL_TRUE);
    backend->stop(voice);
    EXPECT_FALSE(backend->isPlaying(voice));
    backend->closeVoice(voice);
}

TEST_F(OpenAlBackendTest, ListenerFacingForwardFacesOpenAlsForward) {
    backend->setListener({0, 1, 2}, {0, 0, 1}, {0, 1, 0});
    // The orientation is two vectors in a row, "at" in 0 to 2 and "up" in 3 to 5, so o[4] is the
    // up vector's y.
    ALfloat p[3], o[6];
    alGetListenerfv(AL_POSITION, p);
    alGetListenerfv(AL_ORIENTATION, o);
    EXPECT_FLOAT_EQ(p[2], -2);
    EXPECT_FLOAT_EQ(o[2], -1);  // "at" is OpenAL's -Z
    EXPECT_FLOAT_EQ(o[4], 1);
}

TEST_F(OpenAlBackendTest, AShortClipEndsAndPauseHoldsAPlayingOne) {
    const auto shortClip = tone(0.02), longClip = tone(5.0);
    const auto quick = backend->openVoice("", true), slow = backend->openVoice("", false);
    backend->play(slow, longClip, "largo", {});
    backend->play(quick, shortClip, "corto", {});
    // The device runs in real time, so the end has to be waited for; the deadline turns a clip
    // that never ends into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (backend->isPlaying(quick) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(backend->isPlaying(quick));

    backend->setPaused(true);
    EXPECT_EQ(sourceInt(backend->sourceOf(slow), AL_SOURCE_STATE), AL_PAUSED);
    // A paused voice still counts as playing for the backend, although OpenAL's own state says
    // paused. Code that frees voices once they stop playing would otherwise drop them during a
    // pause.
    EXPECT_TRUE(backend->isPlaying(slow));
    // Played during the pause, a clip waits for the resume.
    backend->play(quick, shortClip, "corto", {});
    EXPECT_EQ(sourceInt(backend->sourceOf(quick), AL_SOURCE_STATE), AL_PAUSED);
    backend->setPaused(false);
    EXPECT_EQ(sourceInt(backend->sourceOf(slow), AL_SOURCE_STATE), AL_PLAYING);
    // Only "not paused" can be asked: the clip lasts 0.02 s and may have ended before its state is
    // read.
    EXPECT_NE(sourceInt(backend->sourceOf(quick), AL_SOURCE_STATE), AL_PAUSED);
}

TEST_F(OpenAlBackendTest, AClipsBufferIsSharedAndFreedWhenNothingHoldsTheClip) {
    auto clip = tone(0.5, 2);
    const auto a = backend->openVoice("A", false), b = backend->openVoice("B", false);
    backend->play(a, clip, "c", {});
    backend->play(b, clip, "c", {});
    EXPECT_EQ(backend->bufferCount(), 1u);
    EXPECT_EQ(sourceInt(backend->sourceOf(a), AL_BUFFER), sourceInt(backend->sourceOf(b), AL_BUFFER));
    // Drops the test's own pointer, so from here on only the voices can keep the clip in use.
    clip.reset();
    backend->update();
    EXPECT_EQ(backend->bufferCount(), 1u);  // still on the voices
    backend->closeVoice(a);
    // Voice b stays open, so stopping it must be enough to let go of the clip. The buffer is
    // counted after update has had its turn.
    backend->stop(b);
    backend->update();
    EXPECT_EQ(backend->bufferCount(), 0u);
}

// The whole path, source component to device, on a windowed-style engine.
TEST(OpenAlAudioSystem, ASourceInASceneSoundsThroughTheDevice) {
    std::string error;
    auto device = openNullDevice(error);
    if (!device) GTEST_SKIP() << error;
    // Taken before the move below, which hands the backend to the audio system; good only while
    // the engine lives.
    OpenAlBackend* openal = device.get();
    platform::Log::Capture log;
    platform::Log::setQuiet(true);
    platform::Engine engine;
    engine.addSubsystem<platform::AudioSystem>(std::move(device));
    platform::installAudio(engine);
    // One second of sound, so it is still playing after the single 0.02 s frame. It is stored
    // under its name before the scene loads, so no file is needed.
    auto clip = std::make_shared<AudioClip>(1, 8000, std::vector<std::int16_t>(8000, 1000));
    engine.assets().put<AudioClip>("sonidos/tono.wav", clip);
    ASSERT_TRUE(engine.scenes().loadDataNow(nlohmann::json::parse(R"({"objects": [
        {"name": "Camara", "components": [{"type": "AudioListener"}]},
        {"name": "Radio", "position": [0, 0, 4], "components": [
            {"type": "AudioSource", "clip": "sonidos/tono.wav", "spatial": true, "playOnEnable": true}]}
    ]})"), "Prueba"));
    engine.runFrame(0.02);
    auto* radio = engine.findObject("Radio")->getComponent<platform::AudioSource>();
    ASSERT_TRUE(radio->isPlaying());
    // Kept in a variable because disabling the component gives up the voice, after which sourceOf
    // returns 0 and the old source could not be checked.
    const ALuint source = openal->sourceOf(radio->voice());
    ALfloat p[3];
    alGetSourcefv(source, AL_POSITION, p);
    EXPECT_FLOAT_EQ(p[2], -4);
    radio->setEnabled(false);
    EXPECT_EQ(openal->sourceOf(radio->voice()), 0u);
    EXPECT_FALSE(alIsSource(source));
    // The quiet setting is static and outlives this engine, so it is put back for the tests that
    // follow.
    platform::Log::setQuiet(false);
}
