// encerrado_navbake: bakes the navigation mesh of each scene of the build.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/navbake/SceneBaker.h"

namespace {

// The stream chosen by the caller also sets the exit code, 0 for stdout and 2 otherwise.
int usage(std::FILE* to) {
    std::fputs("usage: encerrado_navbake --assets <folder> --out <folder>\n"
               "Writes <scene>.navmesh for every scene of the project with something walkable,\n"
               "and manifest.json.\n",
               to);
    return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(stdout);
        // An option without a value after it matches neither branch and ends in the usage text. A
        // repeated option keeps the last value.
        if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else return usage(stderr);
    }
    // Catches an option that was left out as well as one given an empty string.
    if (assets.empty() || out.empty()) return usage(stderr);
    std::string error;
    if (!tools::navbake::SceneBaker::bakeAll(assets, out, error)) {
        std::fprintf(stderr, "encerrado_navbake: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
