#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Project;

// Which of the 32 named layers collide with which: contacts and trigger
// calls happen only between layers that collide. Everything collides unless
// the project says otherwise, in assets/project.json:
//
//   "physics": { "ignore": [ ["Fantasma", "Jugador"], ["Hueso", "Hueso"] ] }
//
// Each pair names two layers (or one layer twice) that pass through each
// other. Casts do not look at the matrix: they take their own layer mask.
class LayerMatrix {
public:
    static constexpr int layerCount = 32;

    LayerMatrix();

    // Reads the project's "physics" section; every problem (an unknown layer,
    // a malformed pair) is appended to `errors` and that entry is skipped.
    static LayerMatrix fromProject(const Project& project, std::vector<std::string>& errors);

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collides);
    // Every layer that collides with `layer`, as a 32-bit mask.
    std::uint32_t maskFor(int layer) const;

private:
    std::array<std::uint32_t, layerCount> masks_;
};

}  // namespace platform
