/*
 * Keeps one 32-bit mask for each layer, in which bit b of mask a says whether layers a and b
 * collide. Reading a project starts from masks with all bits set and only clears pairs, so a
 * section with errors still gives a usable matrix.
 */
#include "platform/physics/LayerMatrix.h"

#include "platform/core/Project.h"

namespace platform {

namespace {
bool valid(int layer) { return layer >= 0 && layer < LayerMatrix::layerCount; }
// The caller checks the layer with valid() first: a shift by a negative number or by 32 is
// undefined.
std::uint32_t bit(int layer) { return std::uint32_t{1} << layer; }
}  // namespace

LayerMatrix::LayerMatrix() { masks_.fill(0xffffffffu); }

LayerMatrix LayerMatrix::fromProject(const Project& project, std::vector<std::string>& errors) {
    LayerMatrix matrix;
    const auto& section = project.section("physics");
    if (!section.is_object()) {
        errors.push_back("project.json: \"physics\" must be an object");
        return matrix;
    }
    auto it = section.find("ignore");
    if (it == section.end()) return matrix;
    if (!it->is_array()) {
        errors.push_back("project.json: physics.ignore must be an array of layer pairs");
        return matrix;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& pair = (*it)[i];
        const std::string where = "project.json: physics.ignore[" + std::to_string(i) + "]: ";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            errors.push_back(where + "expected two layer names");
            continue;
        }
        const int a = project.layer(pair[0].get<std::string>());
        const int b = project.layer(pair[1].get<std::string>());
        // With both names unknown only the first is reported, since the index becomes 0 as soon as
        // a is negative.
        if (a < 0 || b < 0) {
            errors.push_back(where + "unknown layer '" + pair[a < 0 ? 0 : 1].get<std::string>() + "'");
            continue;
        }
        matrix.setCollides(a, b, false);
    }
    return matrix;
}

bool LayerMatrix::collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return (masks_[static_cast<size_t>(a)] & bit(b)) != 0;
}

// Writes both halves of a pair, so that collides(a, b) and collides(b, a) agree. Clearing layers 2
// and 5 takes bit 5 out of mask 2 and bit 2 out of mask 5. With a equal to b both references name
// the same mask, and the second write repeats the first.
void LayerMatrix::setCollides(int a, int b, bool collides) {
    if (!valid(a) || !valid(b)) return;
    auto& ma = masks_[static_cast<size_t>(a)];
    auto& mb = masks_[static_cast<size_t>(b)];
    if (collides) {
        ma |= bit(b);
        mb |= bit(a);
    } else {
        ma &= ~bit(b);
        mb &= ~bit(a);
    }
}

std::uint32_t LayerMatrix::maskFor(int layer) const { return valid(layer) ? masks_[static_cast<size_t>(layer)] : 0; }

}  // namespace platform
