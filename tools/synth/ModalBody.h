#pragma once

#include <vector>

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

namespace tools::synth {

// A struck object as a set of ringing modes: wood has few, low and short ones;
// metal many inharmonic and long ones; glass high, bright and short ones.
class ModalBody {
public:
    struct Mode {
        double frequency;
        double decay;  // seconds to fall by 60 dB
        double gain;
    };

    explicit ModalBody(std::vector<Mode> modes) : modes_(std::move(modes)) {}

    // Modes at `base` times each ratio, each ringing `decay` seconds divided
    // by (ratio ^ `damping`) and each slightly detuned by `spread`, as real
    // bodies are never exactly tuned.
    static ModalBody fromRatios(SeededRandom& random, double base, const std::vector<double>& ratios, double decay,
                                double damping, double spread = 0.01);

    // A hit: a noise contact of `contactSeconds`, as hard as `hardnessHz`
    // (the contact's low-pass), rendered for `seconds`.
    Signal strike(SeededRandom& random, double strength, double contactSeconds, double hardnessHz,
                  double seconds) const;
    // Any excitation through the modes, rendered for `seconds`.
    Signal excite(const Signal& excitation, double seconds) const;

    const std::vector<Mode>& modes() const { return modes_; }

private:
    std::vector<Mode> modes_;
};

}  // namespace tools::synth
