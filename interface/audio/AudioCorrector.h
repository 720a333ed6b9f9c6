#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// Damps a group of sources to a fifth of their volume while a wall, a floor
// or a solid element stands between this object and the ear, and lets them
// back up when the line clears. The line starts here, not at each source,
// so the group is damped together: place it near the sources.
class AudioCorrector : public platform::Component {
public:
    static void declare(platform::ClassBuilder<AudioCorrector>& c);

    static constexpr float amortiguacion = 0.2f;
    // Per second, toward the target.
    static constexpr float velocidad = 5;

    std::vector<platform::Ref<platform::AudioSource>> fuentes;
    // Where the game is heard from.
    platform::Ref<platform::Transform> jugador;
    std::vector<float> volumenesIniciales;
    float volumenObjetivo = 0;

    // Something on the obstacle layers lies on the line from here to the ear.
    bool HayObstaculo();
    platform::Routine CorregirVolumen();

protected:
    void onCreate() override;
    void onFirstRun() override;

private:
    std::uint32_t capas_ = 0;
};

}  // namespace encerrado
