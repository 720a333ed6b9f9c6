#pragma once

#include <vector>

// Cheap measurements that tell kinds of sound apart, for the tests.
namespace probe {

// Root-mean-square loudness of consecutive windows.
std::vector<double> envelope(const std::vector<float>& s, int rate, double windowSeconds);
// Seconds from the first window above 10 % of the loudest to the first above 90 %.
double attackSeconds(const std::vector<float>& s, int rate);
// Share of the spectral energy above (or below) `hertz`, averaged over the clip.
double shareAbove(const std::vector<float>& s, int rate, double hertz);
double shareBelow(const std::vector<float>& s, int rate, double hertz);
// The strongest normalised autocorrelation for periods between 1/maxHz and
// 1/minHz in the loudest stretch, past the first dip below zero: near 1 for
// a clear pitch, low for noise.
// `hertz` receives the pitch of that peak.
double pitchClarity(const std::vector<float>& s, int rate, double minHz, double maxHz, double* hertz = nullptr);
// Number of separate attacks: 5 ms windows jumping well above the recent level.
int onsets(const std::vector<float>& s, int rate);
// Share of the total energy in the first `seconds`.
double energyShareBefore(const std::vector<float>& s, int rate, double seconds);

}  // namespace probe
