#pragma once

#include <cstddef>
#include <vector>

namespace tools::synth {

// Mono samples in floating point at a fixed rate; the clip under construction.
class Signal {
public:
    static constexpr int kRate = 44100;

    Signal() = default;
    explicit Signal(double seconds);

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    static double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }
    static std::size_t samplesFor(double seconds);

    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `other` times `gain` starting at `atSeconds`, growing this signal when needed.
    void mix(const Signal& other, double atSeconds, double gain = 1.0);
    void scale(double gain);
    // Longest length in seconds; cuts or pads with silence.
    void resize(double seconds);

    double peak() const;
    // Scales so that the largest magnitude is `target` (a silent signal stays silent).
    void normalise(double target);
    // Linear ramps at the ends, so a clip never starts or stops with a click.
    void fadeEdges(double inSeconds, double outSeconds);
    // Cuts the silence after the last sample louder than `ratio` of the peak,
    // keeping `tailSeconds` of what follows.
    void trimTail(double ratio, double tailSeconds);
    // Removes the constant offset and the sub-audio drift that filters can leave.
    void removeDrift();

private:
    std::vector<float> samples_;
};

}  // namespace tools::synth
