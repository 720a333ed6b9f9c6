/*
 * Checks when an AudioSource plays, stops and passes its settings on. SetUp stores two clips of
 * 0.5 s and 0.1 s and loads three sources: Radio, which the tests start by hand, Musica, which
 * loops from the load on, and Mudo, which has no clip. The tests drive a source, advance game time
 * in steps, and compare isPlaying() with the requests and voices that the recording backend kept.
 */
#include "platform/audio/AudioListener.h"
#include "tests/platform/audio/AudioFixture.h"

using platform::AudioRequest;
using platform::AudioSource;
using platform::vec3;
using Kind = platform::AudioRequest::Kind;

namespace {

class AudioSourceTest : public testing_support::AudioFixture {
protected:
    // The clips are stored before the scene loads, because the scene names them by path and Musica
    // starts playing during the load.
    void SetUp() override {
        clip("sonidos/medio.wav", 0.5);
        clip("sonidos/corto.wav", 0.1);
        loadScene(R"({"objects": [
            {"name": "Radio", "position": [1, 2, 3], "components": [
                {"type": "AudioSource", "clip": "sonidos/medio.wav", "volume": 0.8, "spatial": true}]},
            {"name": "Musica", "components": [
                {"type": "AudioSource", "clip": "sonidos/medio.wav", "loop": true, "playOnEnable": true}]},
            {"name": "Mudo", "components": [{"type": "AudioSource"}]}
        ]})");
    }
    AudioSource& radio() { return *source("Radio"); }
};

}  // namespace

TEST_F(AudioSourceTest, SceneDataSetsTheFieldsAndPlayOnEnablePlaysAtLoad) {
    EXPECT_EQ(radio().clip().path, "sonidos/medio.wav");
    EXPECT_FLOAT_EQ(radio().volume(), 0.8f);
    EXPECT_TRUE(radio().spatial());
    EXPECT_FALSE(radio().isPlaying());
    EXPECT_TRUE(source("Musica")->isPlaying());
    const auto plays = requests(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Musica");
    EXPECT_EQ(plays[0].clip, "sonidos/medio.wav");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
}

// The recording backend keeps a clip playing for its length in game time, whatever the frame length.
TEST_F(AudioSourceTest, PlayingLastsTheClipsLengthInGameTime) {
    struct Case {
        const char* clip;
        double length;
        double dt;
    };
    for (const Case& c : {Case{"sonidos/medio.wav", 0.5, 0.02}, Case{"sonidos/medio.wav", 0.5, 1.0 / 60},
                          Case{"sonidos/corto.wav", 0.1, 0.03}, Case{"sonidos/medio.wav", 0.5, 0.25}}) {
        SCOPED_TRACE(std::string(c.clip) + " in frames of " + std::to_string(c.dt));
        radio().setClip(asset(c.clip));
        radio().play();
        const double start = engine().time().now();
        // Steps while the next frame would still end before the clip does; the 1e-9 absorbs
        // rounding when frames divide the length evenly. With 0.1 s in frames of 0.03 the clip
        // still plays at 0.03, 0.06 and 0.09 and is over at 0.12.
        while (engine().time().now() + c.dt < start + c.length - 1e-9) {
            step(1, c.dt);
            ASSERT_TRUE(radio().isPlaying()) << "at " << engine().time().now() - start;
        }
        step(1, c.dt);
        EXPECT_FALSE(radio().isPlaying()) << "at " << engine().time().now() - start;
    }
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceFromTheStart) {
    radio().play();
    stepSeconds(0.3);
    ASSERT_TRUE(radio().isPlaying());
    radio().play();
    stepSeconds(0.4);  // 0.7 s after the first play, 0.4 s into the second
    EXPECT_TRUE(radio().isPlaying());
    // Now 0.8 s after the first play, which is the full 0.5 s of the second.
    stepSeconds(0.1);
    EXPECT_FALSE(radio().isPlaying());
    const auto plays = requests(Kind::Play);
    ASSERT_EQ(plays.size(), 3u);  // the music at load, then the radio twice
    EXPECT_NEAR(plays[2].time - plays[1].time, 0.3, 1e-9);
    EXPECT_EQ(plays[1].voice, plays[2].voice);
}

TEST_F(AudioSourceTest, DisablingOrHidingTheSourceStopsIt) {
    for (bool hideObject : {false, true}) {
        SCOPED_TRACE(hideObject ? "object hidden" : "source disabled");
        radio().play();
        // Drops the Stop of the previous pass, so that exactly one is counted below.
        record().clearRequests();
        if (hideObject) find("Radio")->setActive(false);
        else radio().setEnabled(false);
        EXPECT_FALSE(radio().isPlaying());
        ASSERT_EQ(requests(Kind::Stop).size(), 1u);
        EXPECT_EQ(requests(Kind::Stop)[0].source, "Radio");
        // Shown again it stays quiet: it does not play on enable.
        if (hideObject) find("Radio")->setActive(true);
        else radio().setEnabled(true);
        step();
        EXPECT_FALSE(radio().isPlaying());
    }
}

TEST_F(AudioSourceTest, PlayOnEnablePlaysAgainEachTimeItIsEnabled) {
    AudioSource& music = *source("Musica");
    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    record().clearRequests();
    music.setEnabled(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(requests(Kind::Play).size(), 1u);
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysSo) {
    radio().setEnabled(false);
    record().clearRequests();
    radio().play();
    EXPECT_FALSE(radio().isPlaying());
    // The call is refused before it reaches the backend and leaves a log line instead.
    EXPECT_TRUE(record().requests().empty());
    EXPECT_TRUE(log().contains("Radio (AudioSource): a disabled audio source plays nothing"));
}

TEST_F(AudioSourceTest, AnEmptyClipPlaysNothing) {
    // No clip at all, and a clip without samples.
    engine().assets().put<platform::AudioClip>("sonidos/vacio.wav", std::make_shared<platform::AudioClip>());
    // Musica's Play at load is dropped, so a request found at the end can only come from what
    // follows.
    record().clearRequests();
    source("Mudo")->play();
    radio().setClip(asset("sonidos/vacio.wav"));
    radio().play();
    audio().playClipAtPoint(radio().clip(), vec3(0), 1);
    audio().playClipAtPoint({}, vec3(0), 1);
    step();
    EXPECT_TRUE(record().requests().empty());
    EXPECT_FALSE(source("Mudo")->isPlaying());
    EXPECT_FALSE(radio().isPlaying());
    EXPECT_EQ(audio().oneShotCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeAndLoopApplyAtOnceToAPlayingClip) {
    radio().play();
    radio().setVolume(0.25f);
    // The backend's own record of the voice, read again after each volume change with no step
    // between, which shows that the change doesn't wait for the next frame.
    const auto* voice = record().voice(radio().voice());
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->settings.volume, 0.25f);
    // Volume is kept within 0 to 1: -1 becomes 0 and 3 becomes 1, and the backend gets the clamped
    // value.
    radio().setVolume(-1);
    EXPECT_FLOAT_EQ(radio().volume(), 0.0f);
    EXPECT_FLOAT_EQ(voice->settings.volume, 0.0f);
    radio().setVolume(3);
    EXPECT_FLOAT_EQ(radio().volume(), 1.0f);

    // Looping on, it plays past its end; off again, the pass under way is the last.
    radio().setLoop(true);
    // Passes end at 0.5, 1.0 and 1.5 s, so 1.2 s lies in the third and 1.52 s is past its end.
    stepSeconds(1.2);
    EXPECT_TRUE(radio().isPlaying());
    radio().setLoop(false);
    stepSeconds(0.28);  // 1.48 s: inside the third pass
    EXPECT_TRUE(radio().isPlaying());
    stepSeconds(0.04);
    EXPECT_FALSE(radio().isPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    radio().play();
    // Changing the clip only stops the sound; the new one needs its own play().
    radio().setClip(asset("sonidos/corto.wav"));
    EXPECT_FALSE(radio().isPlaying());
    radio().play();
    EXPECT_EQ(requests(Kind::Play).back().clip, "sonidos/corto.wav");
    stepSeconds(0.12);
    EXPECT_FALSE(radio().isPlaying());
}

TEST_F(AudioSourceTest, ASourceFollowsItsObjectEachFrame) {
    radio().play();
    // A Play request carries the object's position at that moment; later moves reach the voice at
    // the next step.
    EXPECT_EQ(requests(Kind::Play).back().point, vec3(1, 2, 3));
    find("Radio")->transform().setPosition({-4, 0, 7});
    step();
    const auto* voice = record().voice(radio().voice());
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->settings.position, vec3(-4, 0, 7));
    EXPECT_TRUE(voice->settings.spatial);
    radio().setSpatial(false);
    // Unlike the position, this is passed on without a step.
    EXPECT_FALSE(voice->settings.spatial);
}

TEST_F(AudioSourceTest, ADestroyedSourceFreesItsVoice) {
    radio().play();
    // Compared with the count before, because other sources such as Musica can hold voices too.
    const size_t open = record().openVoices();
    engine().destroy(*find("Radio"));
    step();
    EXPECT_EQ(record().openVoices(), open - 1);
}

TEST_F(AudioSourceTest, AnimationEventsAndBindingsCanCallPlayAndStopByName) {
    const auto* type = engine().classes().find<AudioSource>();
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->call(radio(), "play"));
    EXPECT_TRUE(radio().isPlaying());
    ASSERT_TRUE(type->call(radio(), "stop"));
    EXPECT_FALSE(radio().isPlaying());
}

// Sources and the listener added in code behave as scene data ones do.
TEST_F(AudioSourceTest, ASourceAddedAtRunTimeStartsWithDefaults) {
    // Mudo already has a source, so this is its second; the test keeps the returned pointer
    // because a lookup by object name could give the other.
    auto* added = find("Mudo")->addComponent<AudioSource>();
    EXPECT_FLOAT_EQ(added->volume(), 1.0f);
    EXPECT_FALSE(added->loop());
    EXPECT_FALSE(added->spatial());
    added->setClip(radio().clip());
    added->play();
    EXPECT_TRUE(added->isPlaying());
    EXPECT_EQ(requests(Kind::Play).back().source, "Mudo");
}
