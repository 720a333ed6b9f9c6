/*
 * Builds the storey from fixed numbers alone, so equal prop counts give equal scenes. The floor
 * grid comes first, then walls and furniture as boxes in one list; the list's length before the
 * furniture is added tells the two apart later. Candidate spots are tested against the furniture,
 * and the props are dealt out over the spots that remain.
 */
#include "bench/bare/PropScene.h"

#include <cmath>

namespace bench {

namespace {
bool inside(const glm::vec3& p, const PropScene::Block& b, float slack) {
    return std::abs(p.x - b.at.x) < b.size.x / 2 + slack && std::abs(p.z - b.at.z) < b.size.z / 2 + slack;
}
}  // namespace

PropScene PropScene::house(int propCount) {
    PropScene s;
    const int cells = 60;
    const float step = 24.0f / cells;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            s.floorVertices.emplace_back(-12 + x * step, 0.02f * std::sin(x * 0.7f) * std::cos(z * 0.5f),
                                         -12 + z * step);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Rows are 61 vertices long: the first cell has a = 0, b = 1, c = 61, d = 62. The
            // order a, c, b makes both triangles face up.
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            s.floorTriangles.insert(s.floorTriangles.end(), {a, c, b, b, c, d});
        }
    auto block = [&](glm::vec3 at, glm::vec3 size) { s.blocks.push_back({at, size}); };
    for (int i = 0; i <= 4; ++i) {
        const float at = -12 + 6.0f * i;
        if (i == 0 || i == 4) {
            block({at, 1.25f, 0}, {0.2f, 2.5f, 24});
            block({0, 1.25f, at}, {24, 2.5f, 0.2f});
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            const float mid = -12 + 6.0f * j + 3;
            // Each inner wall segment leaves a doorway of 1.2 m.
            block({at, 1.25f, mid - 1.8f}, {0.2f, 2.5f, 2.4f});
            block({at, 1.25f, mid + 1.8f}, {0.2f, 2.5f, 2.4f});
            block({mid - 1.8f, 1.25f, at}, {2.4f, 2.5f, 0.2f});
            block({mid + 1.8f, 1.25f, at}, {2.4f, 2.5f, 0.2f});
        }
    }
    // 52 boxes so far, 4 outer walls and 48 inner segments. Spots need no test against them: they
    // end 2.1 m from a room's centre, and the wall faces stand at 2.9 m.
    const size_t walls = s.blocks.size();
    for (int r = 0; r < 16; ++r) {
        const glm::vec3 room(-9 + 6.0f * (r % 4), 0, -9 + 6.0f * (r / 4));
        block(room + glm::vec3(1.5f, 0.4f, 1.5f), {1.2f, 0.8f, 0.6f});  // a table
        block(room + glm::vec3(-2, 1, -2.3f), {1.5f, 2, 0.5f});         // a wardrobe
    }
    // Spots 0.6 m apart over each room's free floor; the props fill every
    // room's spots, then a layer higher up, each prop on the one below.
    std::vector<glm::vec3> spots;
    for (int r = 0; r < 16; ++r) {
        const glm::vec3 room(-9 + 6.0f * (r % 4), 0, -9 + 6.0f * (r / 4));
        for (int z = 0; z < 8; ++z)
            for (int x = 0; x < 8; ++x) {
                const glm::vec3 p = room + glm::vec3(-2.1f + 0.6f * x, 0, -2.1f + 0.6f * z);
                bool free = true;
                for (size_t b = walls; b < s.blocks.size(); ++b) free = free && !inside(p, s.blocks[b], 0.3f);
                if (free) spots.push_back(p);
            }
    }
    for (int i = 0; i < propCount; ++i) {
        // Once every spot has a prop the next layer begins. For the 0.3 m cubes the first two
        // centres lie 0.18 m and 0.49 m above the spot, 1 cm apart face to face.
        const int layer = i / static_cast<int>(spots.size());
        const size_t spot = static_cast<size_t>(i) % spots.size();
        const glm::vec3 size = spot % 2 ? glm::vec3(0.3f) : glm::vec3(0.4f, 0.2f, 0.3f);
        // A spot holds props of one size, stacked a centimetre apart; the
        // floor's ripple is 2 cm.
        const glm::vec3 rest = spots[spot] + glm::vec3(0, 0.03f + size.y * (layer + 0.5f) + 0.01f * layer, 0);
        s.props.push_back({size, rest, rest + glm::vec3(0, 1.0f + 0.1f * (i % 7), 0)});
    }
    return s;
}

}  // namespace bench
