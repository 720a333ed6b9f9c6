// encerrado_paint: writes every HUD picture of the game and its manifest.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/paint/PictureCatalog.h"

namespace {

// The stream also decides the exit code: asked-for help goes to stdout and gives 0, while a wrong
// command line goes to stderr and gives 2, leaving 1 for a failed write.
int usage(std::FILE* to) {
    std::fputs("usage: encerrado_paint --out <folder>   write every picture and manifest.json\n"
               "       encerrado_paint --list           print the pictures it makes\n",
               to);
    return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    using tools::paint::PictureCatalog;
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const auto& e : PictureCatalog::entries())
            std::printf("%s\t%dx%d\n", PictureCatalog::fileName(e).c_str(), e.width, e.height);
        return 0;
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) return usage(stdout);
    // The count is tested first, so argv[1] and argv[2] are read only when they exist. An empty
    // folder name counts as a wrong command line.
    if (argc != 3 || std::string_view(argv[1]) != "--out" || argv[2][0] == '\0') return usage(stderr);
    std::string error;
    if (!PictureCatalog::writeAll(argv[2], error)) {
        std::fprintf(stderr, "encerrado_paint: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
