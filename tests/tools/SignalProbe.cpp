/*
 * Reduces a buffer of samples to single numbers a test can compare: how fast it rises, where its
 * energy lies in pitch and time, how periodic it is and how many hits it holds. Rise, hits and the
 * loudest stretch are read from the RMS curve of envelope, while the spectral shares go through
 * powerSpectrum and fft. Thresholds are relative to the signal's own level, so apart from envelope
 * itself the results don't depend on loudness. Nothing is kept between calls.
 */
#include "tests/tools/SignalProbe.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace probe {

namespace {

// Works in place, and the length must be a power of two, since the reordering and the doubling
// blocks both rely on it.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the samples in bit-reversed order, with j as the reversed i: for n = 8, 1 swaps with 4
    // and 3 with 6. The i < j test keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2.0 * std::numbers::pi / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Energy per FFT bin summed over Hann-windowed frames.
std::vector<double> powerSpectrum(const std::vector<float>& s, size_t n) {
    std::vector<double> power(n / 2, 0.0);
    // Frames overlap by half, so sound faded by one window's edge is near the middle of the next.
    // Samples after the last full frame are left out, and a signal shorter than n gives all zeros.
    for (size_t start = 0; start + n <= s.size(); start += n / 2) {
        std::vector<std::complex<double>> frame(n);
        for (size_t i = 0; i < n; ++i)
            frame[i] = s[start + i] * (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n));
        fft(frame);
        for (size_t k = 0; k < n / 2; ++k) power[k] += std::norm(frame[k]);
    }
    return power;
}

double share(const std::vector<float>& s, int rate, double hertz, bool above) {
    const size_t n = 2048;
    std::vector<double> p = powerSpectrum(s, n);
    double total = 0, part = 0;
    // Bin 0 is the constant offset, not sound, and is left out of both sums.
    for (size_t k = 1; k < p.size(); ++k) {
        double f = static_cast<double>(k) * rate / n;
        total += p[k];
        // A bin exactly at hertz counts as above, so the shares above and below add up to 1 unless
        // the signal is silent. At 44100 Hz a bin is 44100 / 2048 = 21.5 Hz wide.
        if ((f >= hertz) == above) part += p[k];
    }
    return total > 0 ? part / total : 0.0;
}

}  // namespace

std::vector<double> envelope(const std::vector<float>& s, int rate, double windowSeconds) {
    size_t w = std::max<size_t>(1, static_cast<size_t>(windowSeconds * rate));
    std::vector<double> env;
    for (size_t start = 0; start < s.size(); start += w) {
        double sum = 0;
        size_t end = std::min(s.size(), start + w);
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
        // The last window may be short, so the sum is divided by the samples it really holds.
        env.push_back(std::sqrt(sum / static_cast<double>(end - start)));
    }
    return env;
}

double attackSeconds(const std::vector<float>& s, int rate) {
    const double w = 0.001;
    std::vector<double> env = envelope(s, rate, w);
    double top = *std::max_element(env.begin(), env.end());
    size_t low = 0, high = 0;
    while (low < env.size() && env[low] < 0.1 * top) ++low;
    while (high < env.size() && env[high] < 0.9 * top) ++high;
    // The time from the first window at 10% of the peak to the first at 90%, in steps of 1 ms:
    // windows 3 and 15 give 0.012 s.
    return static_cast<double>(high - low) * w;
}

double shareAbove(const std::vector<float>& s, int rate, double hertz) { return share(s, rate, hertz, true); }
double shareBelow(const std::vector<float>& s, int rate, double hertz) { return share(s, rate, hertz, false); }

double pitchClarity(const std::vector<float>& s, int rate, double minHz, double maxHz, double* hertz) {
    // The loudest 50 ms stretch.
    const size_t n = static_cast<size_t>(0.05 * rate);
    if (s.size() < 2 * n) return 0.0;
    std::vector<double> env = envelope(s, rate, 0.05);
    // The last window is left out because it may be only partly filled.
    size_t loudest = static_cast<size_t>(std::max_element(env.begin(), env.end() - 1) - env.begin());
    // Moved back if needed, so that n samples and a copy shifted by up to n both fit.
    size_t start = std::min(loudest * n, s.size() - 2 * n);
    size_t minLag = static_cast<size_t>(rate / maxHz), maxLag = static_cast<size_t>(rate / minHz);
    auto correlation = [&](size_t lag) {
        double xy = 0, xx = 0, yy = 0;
        for (size_t i = 0; i < n; ++i) {
            double x = s[start + i], y = s[start + i + lag];
            xy += x * y, xx += x * x, yy += y * y;
        }
        return (xx > 0 && yy > 0) ? xy / std::sqrt(xx * yy) : 0.0;
    };
    // A smooth signal resembles itself at short lags whatever it is: look for
    // the period only once the correlation has first fallen below zero.
    size_t lag = 1;
    while (lag <= maxLag && correlation(lag) > 0.0) ++lag;
    lag = std::max(lag, minLag);
    double best = 0.0;
    size_t bestLag = 0;
    for (; lag <= maxLag && start + lag + n <= s.size(); ++lag) {
        double r = correlation(lag);
        if (r > best) best = r, bestLag = lag;
    }
    // The best lag is the period in samples: at 44100 Hz, 100 samples mean 441 Hz. No positive
    // peak gives 0.
    if (hertz) *hertz = bestLag ? static_cast<double>(rate) / static_cast<double>(bestLag) : 0.0;
    return best;
}

int onsets(const std::vector<float>& s, int rate) {
    std::vector<double> env = envelope(s, rate, 0.005);
    double top = *std::max_element(env.begin(), env.end());
    int count = 0;
    double recent = 0.0;
    for (double e : env) {
        // A jump to twice the recent level, and not lost in the floor.
        if (e > 2.0 * recent && e > 0.03 * top) ++count;
        // The remembered level fades by 30% per 5 ms window, so a decaying tail isn't counted
        // again. Levels 1, 0.1, 0.1, 1 give two onsets, as the memory has sunk to 0.49 by the
        // last.
        recent = std::max(e, recent * 0.7);
    }
    return count;
}

double energyShareBefore(const std::vector<float>& s, int rate, double seconds) {
    double total = 0, before = 0;
    // A cut beyond the end gives a share of 1, and silence gives 0.
    size_t cut = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < s.size(); ++i) {
        double e = static_cast<double>(s[i]) * s[i];
        total += e;
        if (i < cut) before += e;
    }
    return total > 0 ? before / total : 0.0;
}

}  // namespace probe
