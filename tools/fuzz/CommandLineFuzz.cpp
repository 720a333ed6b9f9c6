// libFuzzer target for the command line and the script reader. Besides not
// crashing, whatever they accept must lie in range, and what they quote back
// must hold no control bytes. The first byte picks the reader: odd, the
// command line (arguments split at NUL bytes); even, a script.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/ScriptReader.h"

namespace {

using platform::CommandLine;
using platform::ScriptReader;

// The cast matters where char is signed: the bytes of UTF-8 text above 0x7f would be negative
// there and count as control bytes.
bool plain(const std::string& message) {
    return std::none_of(message.begin(), message.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool within(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

// An abort is how a broken rule reaches the fuzzer. Options that were not given are not checked.
void commandLine(std::string_view text) {
    std::vector<std::string> args;
    // The <= keeps empty arguments: an empty text gives one, and a text ending in NUL gives a last
    // empty one. "a", NUL, "b" gives two arguments, then start is 4, past the size of 3.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string error;
    const CommandLine cl = CommandLine::parse(args, error);
    // Refusing the input is a valid outcome; only the wording of the message is then checked.
    if (!error.empty()) {
        if (!plain(error)) std::abort();
        return;
    }
    if (cl.frames && !(*cl.frames >= 0 && *cl.frames <= CommandLine::maxFrames)) std::abort();
    if (cl.seconds && !within(*cl.seconds, 0, CommandLine::maxSeconds)) std::abort();
    if (cl.dt && !within(*cl.dt, CommandLine::minDt, CommandLine::maxDt)) std::abort();
}

void script(std::string_view text) {
    std::vector<std::string> errors, warnings;
    const auto events = ScriptReader::read(
        text, "fuzz", [](const std::string& verb) { return verb == "press"; }, errors, warnings);
    if (errors.size() > ScriptReader::maxErrors + 1) std::abort();
    double last = 0;
    for (const ScriptReader::Event& e : events) {
        // Times may repeat but not go back: 0.5, 0.5, 1 passes, while 1, 0.5 aborts.
        if (!within(e.seconds, 0, ScriptReader::maxSeconds) || e.seconds < last) std::abort();
        last = e.seconds;
        double v[3] = {};
        if (e.verb == "move") {
            // The count is checked before the arguments are indexed. They are then parsed again
            // with the reader's own number, so an accepted event must hold readable values.
            if (e.args.size() != 3) std::abort();
            for (int i = 0; i < 3; ++i)
                if (!ScriptReader::number(e.args[i], v[i])) std::abort();
            if (!within(v[0], -1, 1) || !within(v[1], -1, 1) || !within(v[2], 0, ScriptReader::maxSeconds))
                std::abort();
        } else if (e.verb == "look") {
            if (e.args.size() != 2) std::abort();
            for (int i = 0; i < 2; ++i)
                if (!ScriptReader::number(e.args[i], v[i]) || !within(v[i], -ScriptReader::maxLook, ScriptReader::maxLook))
                    std::abort();
        } else if (e.verb == "screenshot" || !ScriptReader::knownVerb(e.verb)) {
            std::abort();  // not carried out here, or not a verb at all
        }
    }
    for (const auto& lines : {errors, warnings})
        for (const std::string& m : lines)
            if (!plain(m)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to choose the reader by, and size - 1 would wrap around.
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) commandLine(rest);
    else script(rest);
    return 0;
}
