/*
 * Plays clips at a point with no source component behind them and steps simulated time to see when
 * their voices end. The requests recorded on the way show what was asked for, while oneShotCount
 * shows what is still sounding. Step lengths are chosen to land just before or on a clip's end, so
 * changing a clip length means changing the steps with it.
 */
#include "tests/platform/audio/AudioFixture.h"

using platform::vec3;
using Kind = platform::AudioRequest::Kind;

namespace {
class OneShotTest : public testing_support::AudioFixture {
protected:
    // The object has no components; it is there for the pause test to add a source to.
    void SetUp() override { loadScene(R"({"objects": [{"name": "Suelo"}]})"); }
};
}  // namespace

TEST_F(OneShotTest, ItsVoiceIsFreedWhenTheClipEnds) {
    const auto clang = clip("sonidos/golpe.wav", 0.5);
    audio().playClipAtPoint(clang, {3, 0, -2}, 0.75f);
    EXPECT_EQ(audio().oneShotCount(), 1u);
    EXPECT_EQ(record().openVoices(), 1u);
    // 0.48 s of a 0.5 s clip leaves it sounding; the next 0.02 s reaches its end.
    stepSeconds(0.48);
    EXPECT_EQ(audio().oneShotCount(), 1u);
    stepSeconds(0.02);
    EXPECT_EQ(audio().oneShotCount(), 0u);
    EXPECT_EQ(record().openVoices(), 0u);

    const auto shots = requests(Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "sonidos/golpe.wav");
    EXPECT_EQ(shots[0].point, vec3(3, 0, -2));
    EXPECT_FLOAT_EQ(shots[0].volume, 0.75f);
    // A one-shot belongs to no source, so its request carries a point and an empty source name.
    EXPECT_TRUE(shots[0].source.empty());
    EXPECT_FALSE(shots[0].loop);
}

TEST_F(OneShotTest, OverlappingOneShotsEndEachAtItsOwnTime) {
    const auto longer = clip("sonidos/largo.wav", 0.6);
    const auto shorter = clip("sonidos/corto.wav", 0.2);
    audio().playClipAtPoint(longer, vec3(0), 1);
    stepSeconds(0.1);
    audio().playClipAtPoint(shorter, vec3(0), 1);
    audio().playClipAtPoint(shorter, vec3(1), 1);
    EXPECT_EQ(audio().oneShotCount(), 3u);
    stepSeconds(0.2);  // 0.3 s: the two short ones are over
    EXPECT_EQ(audio().oneShotCount(), 1u);
    // 0.6 s in all, the full length of the clip that started first.
    stepSeconds(0.3);
    EXPECT_EQ(audio().oneShotCount(), 0u);
}

TEST_F(OneShotTest, VolumeIsKeptBetweenZeroAndOne) {
    const auto clang = clip("sonidos/golpe.wav", 0.5);
    audio().playClipAtPoint(clang, vec3(0), 4.0f);
    audio().playClipAtPoint(clang, vec3(0), -1.0f);
    const auto shots = requests(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    // The request carries the clamped value: 4 becomes 1 and -1 becomes 0.
    EXPECT_FLOAT_EQ(shots[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.0f);
}

// An advertisement over the game holds every sound; the time it covers does not count.
TEST_F(OneShotTest, PausingAllAudioHoldsOneShotsAndSources) {
    const auto clang = clip("sonidos/golpe.wav", 0.5);
    auto* source = find("Suelo")->addComponent<platform::AudioSource>();
    source->setClip(clang);
    source->play();
    audio().playClipAtPoint(clang, vec3(0), 1);
    stepSeconds(0.2);
    audio().pauseAll();
    EXPECT_TRUE(audio().allPaused());
    // Four times the clip's length, so a clock that went on during the pause would end both
    // sounds.
    stepSeconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio().oneShotCount(), 1u);
    // A sound asked for during the pause waits for the resume.
    audio().playClipAtPoint(clang, vec3(0), 1);
    stepSeconds(1.0);
    audio().resumeAll();
    stepSeconds(0.28);  // 0.48 s of the first sounds, 0.28 s of the last
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio().oneShotCount(), 2u);
    // Now 0.52 s of the first sounds, past their 0.5 s, but only 0.32 s of the last.
    stepSeconds(0.04);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().oneShotCount(), 1u);
    stepSeconds(0.2);
    EXPECT_EQ(audio().oneShotCount(), 0u);
    EXPECT_EQ(requests(Kind::PauseAll).size(), 1u);
    EXPECT_EQ(requests(Kind::ResumeAll).size(), 1u);
}
