// The clips the build wrote: every field of the sound bank, each a sound WAV.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/GeneratedFolder.h"
#include "tests/tools/WavClip.h"

namespace {

struct BankField {
    const char* name;
    // Must equal the manifest's own "array" flag; false also demands exactly one file, true
    // accepts one or more.
    bool array;
    double minSeconds, maxSeconds;  // a sane length for what it is
};

// The sound bank's clip fields in their declaration order.
const BankField kBank[] = {
    {"agarrar_objeto", false, 0.1, 1.0},
    {"abrir_puerta", true, 0.8, 3.0},
    {"cerrar_puerta", false, 0.4, 2.0},
    {"caida_objeto", true, 0.2, 1.5},
    {"caida_botella", false, 0.2, 1.5},
    {"caida_al_agua", false, 0.3, 2.0},
    {"suelo_derrumbe", false, 1.0, 5.0},
    {"abrir_cajon", false, 0.4, 2.0},
    {"abrir_puerta_pequeña", true, 0.3, 2.0},
    {"escopeta_disparo", false, 0.3, 3.0},
    {"escopeta_recarga", false, 0.4, 2.0},
    {"baul_abrir", false, 0.6, 3.0},
    {"caja_rompiendose", false, 0.5, 3.0},
    {"madera_rompiendose", false, 0.4, 3.0},
    {"cortar", false, 0.1, 1.0},
    // Restarted whenever it ends during a 2 s cut: it should outlast the cut.
    {"soplete", false, 2.0, 6.0},
    {"abrir_puerta_de_metal", false, 0.8, 4.0},
    {"desbloquear_candado", false, 0.3, 2.0},
    {"romper_vidrio", false, 0.5, 3.0},
    {"lanzar_dardo", false, 0.2, 1.0},
    {"arrastrando_cuerpo", false, 1.0, 5.0},
    {"atravesar_agujero", false, 1.0, 4.0},
    {"camara_beep_beep", false, 0.1, 1.0},
    {"destruir_camara", false, 0.5, 3.0},
    {"romper_pintura", false, 0.5, 3.0},
    {"arrastrar_mueble", false, 0.6, 3.0},
    {"cambio_de_hora", false, 1.0, 6.0},
    {"psicopata_grito", false, 0.8, 3.0},
    {"suspenso_3", false, 1.5, 8.0},
    {"abrir_puerta_2", false, 0.8, 4.0},
    {"piso_cruje", true, 0.4, 2.0},
    {"quitando_clavo", false, 0.3, 2.0},
    {"seleccionar", false, 0.03, 0.4},
    {"seleccionar_2", false, 0.03, 0.5},
};

class SoundFiles : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may call at() on the
    // manifest without checking first that it is an object.
    void SetUp() override {
        manifest_ = readManifest(generatedSounds());
        ASSERT_TRUE(manifest_.is_object()) << "no readable manifest in " << generatedSounds();
    }

    // Checks one clip file against the manifest and the house rules for clips.
    void checkClip(const std::string& field, const nlohmann::ordered_json& file, double minSeconds,
                   double maxSeconds) {
        // Adds the field and its manifest entry to any failure below, since the checks themselves
        // don't say which clip they are looking at.
        SCOPED_TRACE(field + " " + file.dump());
        std::string error;
        auto clip = WavClip::read(generatedSounds() / file.at("file").get<std::string>(), error);
        // A fatal failure leaves this helper but not the calling test, so the remaining clips are
        // still checked after an unreadable one.
        ASSERT_TRUE(clip) << error;
        EXPECT_TRUE(clip->rate == 44100 || clip->rate == 22050) << clip->rate;
        // Has to be fatal: front() and back() below need at least one sample.
        ASSERT_FALSE(clip->samples.empty());
        // The tolerance of 1 ms is about 44 samples at 44100 Hz and 22 at 22050 Hz, which leaves
        // room for a rounded length in the manifest.
        EXPECT_NEAR(clip->seconds(), file.at("seconds").get<double>(), 0.001);
        EXPECT_GE(clip->seconds(), minSeconds);
        EXPECT_LE(clip->seconds(), maxSeconds);
        double peak = 0;
        // The peak is the largest absolute sample, so a negative swing counts as much as a
        // positive one. The limits below admit 16-bit peaks from 16385 to 32112.
        for (float s : clip->samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
        EXPECT_LT(peak, 0.98) << "too close to full scale";
        EXPECT_GT(peak, 0.5) << "far too quiet";
        // A clip that starts or stops mid-wave clicks.
        EXPECT_LT(std::fabs(clip->samples.front()), 0.01);
        // One hundredth of full scale is a 16-bit value of at most 327 on either side of zero.
        EXPECT_LT(std::fabs(clip->samples.back()), 0.01);
    }

    // The ordered JSON type keeps keys as they stand in the file. The default type sorts them, and
    // the comparison with the order of kBank would then fail.
    nlohmann::ordered_json manifest_;
};

TEST_F(SoundFiles, TheBankListsEveryFieldInOrderAndNothingElse) {
    const auto& bank = manifest_.at("bank");
    std::vector<std::string> names;
    for (auto it = bank.begin(); it != bank.end(); ++it) names.push_back(it.key());
    std::vector<std::string> expected;
    for (const BankField& f : kBank) expected.push_back(f.name);
    // Comparing whole lists catches a missing field, an extra one and two that are swapped, and
    // prints both lists on failure.
    EXPECT_EQ(names, expected);
}

TEST_F(SoundFiles, EveryBankClipIsASoundFileOfASaneLength) {
    const auto& bank = manifest_.at("bank");
    for (const BankField& f : kBank) {
        // at() throws on a missing key, so this check comes first and names the field that is
        // absent.
        ASSERT_TRUE(bank.contains(f.name)) << f.name;
        const auto& entry = bank.at(f.name);
        EXPECT_EQ(entry.at("array").get<bool>(), f.array) << f.name;
        const auto& files = entry.at("files");
        ASSERT_GE(files.size(), 1u) << f.name;
        if (!f.array) {
            EXPECT_EQ(files.size(), 1u) << f.name << " holds one clip";
        }
        // All takes of an array share the length limits of their field's row.
        for (const auto& file : files) checkClip(f.name, file, f.minSeconds, f.maxSeconds);
    }
}

TEST_F(SoundFiles, FileNamesComeFromTheFieldNamesInPlainAscii) {
    // Shared by both sections, so a bank clip and a scene clip may not have the same file name
    // either.
    std::set<std::string> seen;
    for (const auto& section : {"bank", "scene"}) {
        for (const auto& [field, entry] : manifest_.at(section).items()) {
            const auto& files = entry.at("files");
            for (size_t i = 0; i < files.size(); ++i) {
                std::string name = files[i].at("file").get<std::string>();
                // Read as unsigned because the UTF-8 bytes of a letter such as ñ can be negative
                // in a plain char, and would then pass as less than 128.
                for (unsigned char ch : name) EXPECT_LT(ch, 128) << name;
                EXPECT_TRUE(seen.insert(name).second) << name << " is named twice";
                if (entry.at("array").get<bool>()) {
                    // The number in the name is the clip's position in the list, counted from 0:
                    // the second file of an array has to contain "-1.wav".
                    EXPECT_NE(name.find("-" + std::to_string(i) + ".wav"), std::string::npos) << name;
                }
            }
        }
    }
    // Three worked names: an array's first clip ends in -0 even though its field name has no
    // number, ñ is written as n, and a field with a single clip gets no number at all.
    EXPECT_EQ(manifest_["bank"]["abrir_puerta"]["files"][0]["file"], "abrir_puerta-0.wav");
    EXPECT_EQ(manifest_["bank"]["abrir_puerta_pequeña"]["files"][1]["file"], "abrir_puerta_pequena-1.wav");
    EXPECT_EQ(manifest_["bank"]["soplete"]["files"][0]["file"], "soplete.wav");
}

TEST_F(SoundFiles, ClipsOfOneArrayAreDifferentSounds) {
    for (const auto& section : {"bank", "scene"}) {
        for (const auto& [field, entry] : manifest_.at(section).items()) {
            const auto& files = entry.at("files");
            // The clips of a field are all decoded before any are compared, because each one is
            // needed in several pairs when there are more than two.
            std::vector<WavClip> clips;
            for (const auto& file : files) {
                std::string error;
                auto clip = WavClip::read(generatedSounds() / file.at("file").get<std::string>(), error);
                ASSERT_TRUE(clip) << error;
                clips.push_back(*clip);
            }
            // Visits each pair once: three clips give 0-1, 0-2 and 1-2, while a field with one
            // clip gives no pair and passes.
            for (size_t a = 0; a < clips.size(); ++a) {
                for (size_t b = a + 1; b < clips.size(); ++b) {
                    // Correlated sample for sample, two takes of one recipe with one seed would be ~1.
                    size_t n = std::min(clips[a].samples.size(), clips[b].samples.size());
                    // Sums over the shorter clip's length: the product of the two clips, and the
                    // energy of each one over that same stretch.
                    double xy = 0, xx = 0, yy = 0;
                    for (size_t i = 0; i < n; ++i) {
                        xy += clips[a].samples[i] * clips[b].samples[i];
                        xx += clips[a].samples[i] * clips[a].samples[i];
                        yy += clips[b].samples[i] * clips[b].samples[i];
                    }
                    // Dividing by both energies takes loudness out of the result: a copy at half
                    // volume gives 0.5 / sqrt(1 * 0.25) = 1 and fails. The absolute value makes a
                    // copy with its sign flipped fail as well. Two silent clips give NaN, which
                    // fails the comparison too.
                    EXPECT_LT(std::fabs(xy) / std::sqrt(xx * yy), 0.9) << field << " " << a << " and " << b;
                }
            }
        }
    }
}

TEST_F(SoundFiles, SceneClipsCoverTheEnemyAndTheHouse) {
    const auto& scene = manifest_.at("scene");
    // Footsteps never repeat the last clip on a floor, so each floor needs two or more.
    for (const char* floor : {"Pasos.footsteps.Piso", "Pasos.footsteps.Escalera"}) {
        // Fatal, since at() on the next line would throw for a floor the manifest lacks.
        ASSERT_TRUE(scene.contains(floor)) << floor;
        EXPECT_GE(scene.at(floor).at("files").size(), 2u) << floor;
    }
    for (const char* group : {"Voz.estadoPatrulla", "Voz.estadoAlerta", "Voz.estadoPersecucion",
                              "Voz.estadoPatrullaYAlerta", "Voz.estadoPatrullaYPersecucion"}) {
        ASSERT_TRUE(scene.contains(group)) << group;
        EXPECT_GE(scene.at(group).at("files").size(), 1u) << group;
    }
    // Scene fields have no table of lengths like the bank's, so they share one wide range, 0.1 to
    // 10 s. The loop takes in all scene entries, including ones not named above.
    for (const auto& [field, entry] : scene.items())
        for (const auto& file : entry.at("files")) checkClip(field, file, 0.1, 10.0);
}

}  // namespace
