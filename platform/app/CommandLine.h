#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// encerrado [--headless] [--scene NAME] [--frames N] [--seconds S] [--dt S]
//           [--seed N] [--data-dir DIR] [--assets DIR] [--script FILE]
struct CommandLine {
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<double> dt;
    std::uint64_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> assets;
    std::optional<std::string> script;
    bool help = false;

    // Empty `error` on success.
    static CommandLine parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace platform
