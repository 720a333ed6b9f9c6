#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// encerrado [--headless] [--scene NAME] [--frames N] [--seconds S] [--dt S]
//           [--seed N] [--data-dir DIR] [--assets DIR] [--script FILE]
struct CommandLine {
    // Bounds that keep a run finite and its game time (microsecond ticks) far
    // from overflowing: at most maxFrames frames of maxDt is 1e8 s, 1e14 ticks.
    static constexpr double minDt = 1e-4;  // 100 ticks: a frame always advances time
    static constexpr double maxDt = 1;
    static constexpr long long maxFrames = 100'000'000;
    static constexpr double maxSeconds = 1'000'000;  // about eleven and a half days

    bool headless = false;
    std::optional<std::string> scene;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<double> dt;
    // None: the program chooses (fixed without a window, drawn with one).
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> assets;
    std::optional<std::string> script;
    bool help = false;

    // Empty `error` on success.
    static CommandLine parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace platform
