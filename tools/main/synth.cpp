// encerrado_synth: writes every sound clip of the game and its manifest.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/synth/SoundCatalog.h"

namespace {

// The stream also decides the exit code: asked-for help on stdout gives 0, a wrong command line on
// stderr gives 2, and 1 is left for a failed write.
int usage(std::FILE* to) {
    std::fputs("usage: encerrado_synth --out <folder>   write every clip and manifest.json\n"
               "       encerrado_synth --list           print the clips it makes\n",
               to);
    return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    using tools::synth::SoundCatalog;
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        // An entry can stand for several files: a count of 3 prints its name three times, with the
        // file names for 0, 1 and 2.
        for (const auto& e : SoundCatalog::entries())
            for (int i = 0; i < e.count; ++i) std::printf("%s\t%s\n", e.name.c_str(), SoundCatalog::fileName(e, i).c_str());
        return 0;
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) return usage(stdout);
    // The count is tested first, so argv[1] and argv[2] are read only when they exist.
    if (argc != 3 || std::string_view(argv[1]) != "--out" || argv[2][0] == '\0') return usage(stderr);
    std::string error;
    if (!SoundCatalog::writeAll(argv[2], error)) {
        std::fprintf(stderr, "encerrado_synth: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
