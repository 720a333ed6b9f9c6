// Baked navigation meshes as files: what decode() accepts, and what it
// refuses before Detour could trust it.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include <recastnavigation/DetourAlloc.h>

#include "platform/navigation/NavigationBake.h"

using platform::NavigationBake;
using testing::HasSubstr;

namespace {

// One square polygon of 2 by 2 metres, as Recast would give it.
NavigationBake square() {
    NavigationBake b;
    b.inputHash = 0x1234;
    b.bmax[0] = 2, b.bmax[1] = 0.1f, b.bmax[2] = 2;
    b.cellSize = 0.1f;
    b.cellHeight = 0.05f;
    b.agentHeight = 1.8f, b.agentRadius = 0.3f, b.agentMaxClimb = 0.4f;
    // Vertices are counted in cells from bmin, not in metres: 20 cells of 0.1 m reach bmax at 2 m.
    // The detail vertices below are in metres.
    b.verts = {0, 0, 0, 0, 0, 20, 20, 0, 20, 20, 0, 0};
    // Each polygon takes two runs of vertsPerPoly entries: its vertex indices, then its
    // neighbours. Only the first four are filled, so the rest means no further vertex and no
    // neighbour across any edge.
    b.polys.assign(NavigationBake::vertsPerPoly * 2, NavigationBake::noIndex);
    for (std::uint16_t i = 0; i < 4; ++i) b.polys[i] = i;
    // The highest area accepted: 64 is refused further down.
    b.areas = {63};
    // First vertex, number of vertices, first triangle and number of triangles of the polygon's
    // detail mesh.
    b.detailMeshes = {0, 4, 0, 2};
    b.detailVerts = {0, 0, 0, 0, 0, 2, 2, 0, 2, 2, 0, 0};
    // The fourth byte of a triangle holds two bits for each edge, lowest first, and 1 marks the
    // outline. 0x05 marks 0-1 and 1-2 and leaves out the diagonal 2-0; 0x14 leaves out 0-2 and
    // marks 2-3 and 3-0.
    b.detailTris = {0, 1, 2, 0x05, 0, 2, 3, 0x14};  // every edge but the diagonal on the outline
    return b;
}

}  // namespace

TEST(NavigationBake, ARoundTripKeepsEveryFieldAndMakesADetourMesh) {
    const NavigationBake b = square();
    const auto bytes = b.encode();
    std::string error;
    const auto back = NavigationBake::decode(bytes, error);
    ASSERT_TRUE(back) << error;
    // Equal bytes alone would not show a field that encode() leaves out, so some fields are also
    // compared with the source directly.
    EXPECT_EQ(back->encode(), bytes);
    EXPECT_EQ(back->inputHash, 0x1234u);
    EXPECT_EQ(back->polys, b.polys);
    EXPECT_EQ(back->detailVerts, b.detailVerts);
    int size = 0;
    unsigned char* data = back->detourData(size, 63, 1);
    ASSERT_NE(data, nullptr);
    EXPECT_GT(size, 0);
    // The buffer is the caller's to release, and it must go back to Detour's own allocator.
    dtFree(data);
}

TEST(NavigationBake, InconsistentBakesAreRefused) {
    // One fault per case: spoil changes a sound bake, and expected is a part of the message that
    // names this very fault.
    struct Case {
        const char* what;
        std::function<void(NavigationBake&)> spoil;
        const char* expected;
    };
    // The indices follow from square(): it has vertices 0 to 3, so 4 is the first missing one; it
    // has polygon 0 only, so neighbour 1 is missing; two detail triangles are stored, so a count
    // of 3 runs past the end. 0x2a sets each edge's two bits to 2, which is not the 1 that marks
    // an outline edge.
    const Case cases[] = {
        {"a vertex index past the vertices", [](NavigationBake& b) { b.polys[2] = 4; }, "names a missing vertex"},
        {"two vertices only", [](NavigationBake& b) { b.polys[2] = b.polys[3] = NavigationBake::noIndex; }, "fewer than three"},
        {"a gap among the vertices", [](NavigationBake& b) { b.polys[3] = NavigationBake::noIndex, b.polys[4] = 1; }, "gap"},
        {"a neighbour past the polygons", [](NavigationBake& b) { b.polys[NavigationBake::vertsPerPoly] = 1; }, "missing neighbour"},
        {"an area past Detour's", [](NavigationBake& b) { b.areas[0] = 64; }, "area out of range"},
        {"fewer detail vertices than the polygon's", [](NavigationBake& b) { b.detailMeshes[1] = 3; }, "detail mesh"},
        {"detail triangles past the end", [](NavigationBake& b) { b.detailMeshes[3] = 3; }, "detail mesh"},
        {"no detail triangle", [](NavigationBake& b) { b.detailMeshes[3] = 0; }, "detail mesh"},
        {"a detail index past the mesh's vertices", [](NavigationBake& b) { b.detailTris[1] = 4; }, "detail triangle"},
        {"no edge on the outline", [](NavigationBake& b) { b.detailTris[3] = b.detailTris[7] = 0x2a; }, "marks none of its edges"},
        {"a vertex that is not a number", [](NavigationBake& b) { b.detailVerts[4] = NAN; }, "detail vertex"},
        {"a vertex far away", [](NavigationBake& b) { b.detailVerts[4] = 1e30f; }, "detail vertex"},
        {"infinite bounds", [](NavigationBake& b) { b.bmax[1] = INFINITY; }, "bounds"},
        {"turned bounds", [](NavigationBake& b) { b.bmin[0] = 3; }, "bounds"},
        {"bounds a sliver wide", [](NavigationBake& b) { b.bmin[2] = b.bmax[2] - 1e-6f; }, "bounds narrower"},
        {"bounds with no width", [](NavigationBake& b) { b.bmin[0] = b.bmax[0]; }, "bounds narrower"},
        {"no cell size", [](NavigationBake& b) { b.cellSize = 0; }, "cell size"},
        {"no polygon", [](NavigationBake& b) { b.areas.clear(), b.polys.clear(), b.detailMeshes.clear(); }, "counts"},
    };
    for (const Case& c : cases) {
        NavigationBake b = square();
        c.spoil(b);
        std::string error;
        // encode() writes the spoiled values as they are, which is what lets a bad bake reach
        // decode() in a file with a correct layout.
        EXPECT_FALSE(NavigationBake::decode(b.encode(), error)) << c.what;
        // Checking the message keeps a case from passing because some other rule refused the bake
        // first.
        EXPECT_THAT(error, HasSubstr(c.expected)) << c.what;
    }
}

TEST(NavigationBake, DamagedFilesAreRefused) {
    const auto good = square().encode();
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        const char* expected;
    };
    // The offsets depend on the layout. The file's mark starts at byte 0 and the version at byte
    // 4; 16 + 11 * 4 = 60 is where the vertex count starts, low byte first, so ff ff 7f claims
    // 8388607 vertices. The oversized file also has the wrong size for its counts, so the limit
    // must be tested before the size comparison for the expected message to come out.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "too short"},
        {"cut in the header", [](auto& b) { b.resize(20); }, "too short"},
        {"cut in the arrays", [](auto& b) { b.pop_back(); }, "size does not match"},
        {"a byte too many", [](auto& b) { b.push_back(0); }, "size does not match"},
        {"another kind of file", [](auto& b) { b[0] = 'P'; }, "not a baked navigation mesh"},
        {"another version", [](auto& b) { b[4] = 9; }, "format version 9"},
        // The vertex count (after the 16-byte start and 11 numbers) claims far more than the file holds.
        {"a huge count", [](auto& b) { b[60] = b[61] = 0xff; b[62] = 0x7f; }, "counts out of range"},
        {"too large", [](auto& b) { b.resize(NavigationBake::maxFileSize + 1); }, "larger than"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage does not add up.
        auto bytes = good;
        c.spoil(bytes);
        std::string error;
        EXPECT_FALSE(NavigationBake::decode(bytes, error)) << c.what;
        EXPECT_THAT(error, HasSubstr(c.expected)) << c.what;
    }
}
