/*
 * Builds a body as a list of modes and sounds it by running an excitation through one resonator
 * per mode. A strike shapes a short noise contact and hands it to excite, which sums the modes.
 * The resonators are created inside each excite call, so no ringing carries over between hits.
 */
#include "tools/synth/ModalBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"
#include "tools/synth/Resonator.h"

namespace tools::synth {

ModalBody ModalBody::fromRatios(SeededRandom& random, double base, const std::vector<double>& ratios, double decay,
                                double damping, double spread) {
    std::vector<Mode> modes;
    for (size_t i = 0; i < ratios.size(); ++i) {
        double r = ratios[i] * (1.0 + spread * random.bipolar());
        // The decay uses the nominal ratio, so detuning moves only the pitch. Gains fall with
        // position in the list: 1, 0.71, 0.58 for the first three.
        modes.push_back({base * r, decay / std::pow(ratios[i], damping), 1.0 / std::sqrt(1.0 + i)});
    }
    return ModalBody(std::move(modes));
}

Signal ModalBody::strike(SeededRandom& random, double strength, double contactSeconds, double hardnessHz,
                         double seconds) const {
    Signal contact(contactSeconds);
    Biquad soft(Biquad::Kind::LowPass, hardnessHz, 0.707);
    for (size_t i = 0; i < contact.size(); ++i) {
        // A raised-cosine pulse of noise: the force of the contact.
        double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (i + 0.5) / contact.size());
        contact[i] = static_cast<float>(soft.process(random.bipolar() * w * strength));
    }
    // The raised cosine starts near zero, so this impulse supplies the sharp onset.
    if (contact.size() > 0) contact[0] += static_cast<float>(strength);
    return excite(contact, seconds);
}

Signal ModalBody::excite(const Signal& excitation, double seconds) const {
    Signal out(seconds);
    for (const Mode& m : modes_) {
        Resonator res(m.frequency, m.decay, m.gain);
        // A mode that has died needs no more samples: 1.6 times its decay is -96 dB.
        std::size_t live = std::min(out.size(), Signal::samplesFor(m.decay * 1.6) + excitation.size());
        for (std::size_t i = 0; i < live; ++i) {
            double x = i < excitation.size() ? excitation[i] : 0.0;
            out[i] += static_cast<float>(res.process(x));
        }
    }
    return out;
}

}  // namespace tools::synth
