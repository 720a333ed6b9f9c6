// encerrado_models: writes the items' meshes and materials, the animators
// of the models in the player's hands, and their manifest.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/models/HandMotion.h"
#include "tools/models/ItemShapes.h"
#include "tools/models/ModelCatalog.h"

namespace {

// Returns the exit code for main to pass on: 0 for help on stdout, 2 for a wrong command line.
int usage(std::FILE* to) {
    std::fputs("usage: encerrado_models --out <folder>   write the meshes, materials, animators and manifest.json\n"
               "       encerrado_models --list           print the models and the hands' states\n",
               to);
    return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tools::models;
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const auto& m : ItemShapes::all()) {
            // The size is the extent of the mesh's bounds, wherever its origin lies: from -0.1 to
            // 0.2 prints as 0.300.
            const auto size = m.mesh.max() - m.mesh.min();
            // Fields are separated by tabs, and the first one, "model" or "clip", tells the two
            // kinds of line apart.
            std::printf("model\t%s.mesh.json\t%.3f x %.3f x %.3f m\t%s\n", m.name.c_str(), size.x, size.y, size.z,
                        m.use.c_str());
        }
        for (const auto& c : HandMotion::clips())
            std::printf("clip\t%s\t%s\t%g s\n", c.file.c_str(), c.state.c_str(), c.length);
        return 0;
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) return usage(stdout);
    // The count is tested first so that argv[1] and argv[2] are read only when they exist. An
    // empty folder name is refused too.
    if (argc != 3 || std::string_view(argv[1]) != "--out" || argv[2][0] == '\0') return usage(stderr);
    std::string error;
    if (!ModelCatalog::writeAll(argv[2], error)) {
        std::fprintf(stderr, "encerrado_models: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
