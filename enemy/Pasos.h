#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

class Psicopata;

// The enemy's footsteps: one clip per step, chosen by the tag of the floor
// under him and never the same clip twice in a row on one floor.
class Pasos : public platform::Component {
public:
    using Clip = platform::Asset<platform::AudioClip>;
    // The step clips of one kind of floor; the one played last sits in slot 0.
    struct Superficie {
        std::string tag;
        std::vector<Clip> clips;
    };

    static void declare(platform::ClassBuilder<Pasos>& c);

    std::vector<Superficie> footsteps;
    platform::Ref<Psicopata> psicopata;
    int indice_paso = 0;

    void PlayFootstepSounds(platform::AudioSource* fuente);
    // Plays slot 0 of the current floor's clips (for scene bindings).
    void ResetFootstepSounds(platform::AudioSource* fuente);

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado

namespace platform {

// Scene data writes an entry as {"tag": "Piso", "clips": ["...", "..."]}.
template <>
struct FieldCodec<encerrado::Pasos::Superficie> {
    static const char* name() { return "footstep entry"; }
    static bool read(const Json& j, encerrado::Pasos::Superficie& out, FieldReader& r);
};

}  // namespace platform
