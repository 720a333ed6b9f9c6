#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/CommandLine.h"

namespace platform {

// Reads the timed-input format that Script plays (one event a line; the
// format is described there). It needs no engine, so a fuzzer can drive it.
// Every number must be finite and in range; a bad line is an error naming
// its line.
class ScriptReader {
public:
    struct Event {
        double seconds;
        std::string verb;
        std::vector<std::string> args;
        int line;
    };

    static constexpr std::size_t maxBytes = 1 << 20;
    static constexpr int maxLines = 100'000;
    // Event times and move durations: as far as a run may go.
    static constexpr double maxSeconds = CommandLine::maxSeconds;
    // Pixels of one look event.
    static constexpr double maxLook = 100'000;
    // Past this many bad lines the rest are not reported one by one.
    static constexpr std::size_t maxErrors = 50;

    // Whether a verb that a subsystem carries out is in this build.
    using CarriedOut = std::function<bool(const std::string& verb)>;

    // Events in time order. Bad lines go to `errors`, verbs not carried out
    // here to `warnings` (and are dropped).
    static std::vector<Event> read(std::string_view text, const std::string& name, const CarriedOut& carriedOut,
                                   std::vector<std::string>& errors, std::vector<std::string>& warnings);
    // The text of a plain file of at most maxBytes; none, with an error, otherwise.
    static std::optional<std::string> readFile(const std::filesystem::path& file, std::vector<std::string>& errors);

    static bool knownVerb(const std::string& verb);
    // A whole finite number, nothing before or after it.
    static bool number(std::string_view text, double& out);
};

}  // namespace platform
