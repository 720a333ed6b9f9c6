// Writes small baked navigation meshes for the fuzzer to start from, beside
// the build's own: one square polygon, and two squares side by side.
// Usage: navigation_bake_seeds <folder>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/navigation/NavigationBake.h"

namespace {

using platform::NavigationBake;

NavigationBake squares(int count) {
    NavigationBake b;
    b.bmax[0] = 2.0f * count, b.bmax[1] = 0.1f, b.bmax[2] = 2;
    b.cellSize = 0.1f;
    b.cellHeight = 0.05f;
    b.agentHeight = 1.8f, b.agentRadius = 0.3f, b.agentMaxClimb = 0.4f;
    for (int i = 0; i <= count; ++i) {
        const auto x = static_cast<std::uint16_t>(20 * i);
        b.verts.insert(b.verts.end(), {x, 0, 0, x, 0, 20});
        b.detailVerts.insert(b.detailVerts.end(), {2.0f * i, 0, 0, 2.0f * i, 0, 2});
    }
    for (int i = 0; i < count; ++i) {
        const auto v = static_cast<std::uint16_t>(2 * i);
        const std::uint16_t none = NavigationBake::noIndex;
        // Corners in turn, then the neighbour across each edge.
        b.polys.insert(b.polys.end(), {v, static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 3),
                                       static_cast<std::uint16_t>(v + 2), none, none});
        b.polys.insert(b.polys.end(), {none, none, i + 1 < count ? static_cast<std::uint16_t>(i + 1) : none,
                                       none, none, none});
        if (i > 0) b.polys[b.polys.size() - 6] = static_cast<std::uint16_t>(i - 1);
        b.areas.push_back(63);
        b.detailMeshes.insert(b.detailMeshes.end(), {0, 4, static_cast<std::uint32_t>(2 * i), 2});
        // Edge flags: every edge but the diagonal lies on the square's outline.
        b.detailTris.insert(b.detailTris.end(), {0, 1, 2, 0x05, 0, 2, 3, 0x14});
    }
    // Each polygon's detail mesh is its own four corners.
    std::vector<float> detail;
    for (int i = 0; i < count; ++i) {
        b.detailMeshes[i * 4] = static_cast<std::uint32_t>(detail.size() / 3);
        const float x0 = 2.0f * i, x1 = x0 + 2;
        detail.insert(detail.end(), {x0, 0, 0, x0, 0, 2, x1, 0, 2, x1, 0, 0});
    }
    b.detailVerts = detail;
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: navigation_bake_seeds <folder>\n", stderr);
        return 2;
    }
    for (int count : {1, 2}) {
        const NavigationBake b = squares(count);
        std::string error;
        if (!b.check(error)) {
            std::fprintf(stderr, "navigation_bake_seeds: seed %d: %s\n", count, error.c_str());
            return 1;
        }
        const auto bytes = b.encode();
        std::ofstream(std::string(argv[1]) + "/squares-" + std::to_string(count) + ".navmesh", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
