// Signal properties that tell the clips' kinds apart: a blast is not a creak.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/tools/GeneratedFolder.h"
#include "tests/tools/SignalProbe.h"
#include "tests/tools/WavClip.h"

namespace {

// gtest builds a new fixture for each test, so a clip is read from disk once per test and field,
// not once for the whole run.
class SoundCharacter : public ::testing::Test {
protected:
    // The first clip of a field of either section.
    const WavClip& clip(const std::string& field) {
        // The map keeps its elements in place as it grows, so a test can hold the reference to one
        // clip while it asks for a second.
        auto found = cache_.find(field);
        if (found != cache_.end()) return found->second;
        auto manifest = readManifest(generatedSounds());
        std::string file;
        // Both sections are searched without stopping, so a field found in both takes its file
        // from "scene", the later one.
        for (const char* section : {"bank", "scene"})
            if (manifest.is_object() && manifest[section].contains(field))
                file = manifest[section][field]["files"][0]["file"].get<std::string>();
        std::string error;
        auto read = WavClip::read(generatedSounds() / file, error);
        EXPECT_TRUE(read) << field << ": " << error;
        // A clip that cannot be read has already failed the test above; 0.1 s of silence (4410
        // samples at 44100) is cached in its place so the caller still gets a valid reference.
        return cache_[field] = read.value_or(WavClip{44100, 1, 16, std::vector<float>(4410, 0.0f), {}});
    }

    std::map<std::string, WavClip> cache_;
};

TEST_F(SoundCharacter, TheShotStrikesAtOnceWhereTheFloorCreakSwells) {
    const WavClip& shot = clip("escopeta_disparo");
    const WavClip& creak = clip("piso_cruje");
    double shotAttack = probe::attackSeconds(shot.samples, shot.rate);
    double creakAttack = probe::attackSeconds(creak.samples, creak.rate);
    EXPECT_LT(shotAttack, 0.005);
    EXPECT_GT(creakAttack, 0.04);
    // The ratio adds to the two fixed limits: attacks of 0.0045 s and 0.042 s pass both, yet fail
    // here because 0.042 is under 0.045.
    EXPECT_GT(creakAttack, 10.0 * shotAttack);
    // And it is over quickly: most of a blast's energy is in its first third of a second.
    EXPECT_GT(probe::energyShareBefore(shot.samples, shot.rate, 0.3), 0.8);
}

TEST_F(SoundCharacter, TheShotHasALowBoomAndTheGlassHasNone) {
    const WavClip& shot = clip("escopeta_disparo");
    const WavClip& glass = clip("romper_vidrio");
    EXPECT_GT(probe::shareBelow(shot.samples, shot.rate, 150.0), 0.2);
    EXPECT_LT(probe::shareBelow(glass.samples, glass.rate, 150.0), 0.02);
}

TEST_F(SoundCharacter, BreakingGlassIsBrightAndTheFloorCreakIsLow) {
    const WavClip& glass = clip("romper_vidrio");
    const WavClip& creak = clip("piso_cruje");
    double glassHigh = probe::shareAbove(glass.samples, glass.rate, 4000.0);
    double creakHigh = probe::shareAbove(creak.samples, creak.rate, 4000.0);
    EXPECT_GT(glassHigh, 0.3);
    EXPECT_LT(creakHigh, 0.05);
    EXPECT_GT(glassHigh, 10.0 * creakHigh);
}

TEST_F(SoundCharacter, BreakingGlassIsACrackThenManyTinkles) {
    const WavClip& glass = clip("romper_vidrio");
    EXPECT_LT(probe::attackSeconds(glass.samples, glass.rate), 0.005);
    EXPECT_GE(probe::onsets(glass.samples, glass.rate), 10);
}

TEST_F(SoundCharacter, VoicesHaveAClearPitchAndHissesHaveNone) {
    struct Case {
        const char* field;
        double minHz, maxHz;
    };
    // The scream is high; the enemy's shout lower; the camera beeps a pure tone.
    const Case pitched[] = {
        {"psicopata_grito", 250.0, 900.0},
        {"Voz.estadoPersecucion", 120.0, 400.0},
        {"camara_beep_beep", 1500.0, 3000.0},
    };
    for (const Case& c : pitched) {
        const WavClip& w = clip(c.field);
        double hz = 0;
        // The search runs from 80 to 4000 Hz for all three, wider than any case's own limits, so a
        // wrong pitch is found and reported instead of being left out of the search.
        double clarity = probe::pitchClarity(w.samples, w.rate, 80.0, 4000.0, &hz);
        EXPECT_GT(clarity, 0.7) << c.field;
        EXPECT_GE(hz, c.minHz) << c.field;
        EXPECT_LE(hz, c.maxHz) << c.field;
    }
    for (const char* noisy : {"soplete", "escopeta_disparo"}) {
        const WavClip& w = clip(noisy);
        EXPECT_LT(probe::pitchClarity(w.samples, w.rate, 80.0, 4000.0), 0.45) << noisy;
    }
}

TEST_F(SoundCharacter, TheBlowtorchHoldsItsHissThroughTheCut) {
    const WavClip& torch = clip("soplete");
    std::vector<double> env = probe::envelope(torch.samples, torch.rate, 0.1);
    // Twenty windows of 0.1 s are 2 s of sound; the loop below reads up to env[19], so a shorter
    // clip has to end the test here.
    ASSERT_GE(env.size(), 20u);
    // From 0.3 s to 2 s the flame never drops by half nor doubles.
    double lo = 1e9, hi = 0;
    for (size_t i = 3; i < 20; ++i) lo = std::min(lo, env[i]), hi = std::max(hi, env[i]);
    // A silent window fails too: lo becomes 0, and the division gives infinity, or NaN if all are
    // silent, neither of which is below 2.
    EXPECT_LT(hi / lo, 2.0);
}

}  // namespace
