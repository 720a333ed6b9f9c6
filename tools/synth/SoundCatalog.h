#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

namespace tools::synth {

// Every clip the game's scenes use, by the field that holds it: the sound
// bank's fields in their declaration order, then the clips that scenes give
// to other components' audio sources (footsteps, voice lines, ambiences).
class SoundCatalog {
public:
    using Recipe = Signal (*)(SeededRandom& random, int variant);
    enum class Section { Bank, Scene };

    struct Entry {
        std::string name;  // the field (bank) or the slot of scene data it fills
        std::string stem;  // file names: <stem>.wav, or <stem>-<i>.wav for arrays
        int count = 1;
        bool array = false;
        Section section = Section::Bank;
        std::string use;  // who plays it, for the manifest's reader
        Recipe recipe = nullptr;
    };

    static const std::vector<Entry>& entries();
    static const Entry* find(std::string_view name);
    static std::string fileName(const Entry& entry, int index);

    // The finished clip: drift removed, ends faded, peak at kPeak.
    static Signal render(const Entry& entry, int index);
    static constexpr double kPeak = 0.89;  // -1 dBFS

    // Writes every clip and `manifest.json` into `folder` (created if missing).
    static bool writeAll(const std::filesystem::path& folder, std::string& error);
};

}  // namespace tools::synth
