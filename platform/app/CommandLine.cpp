/*
 * Turns a list of argument strings into a CommandLine value, working through them from left to
 * right. An option that takes a value pulls the next argument through a shared helper, which also
 * moves the loop index; numeric values then pass a strict parser and a range check. One error
 * string carries failure: the first problem fills it and ends the parse, so the caller has to look
 * at it before using the returned options. Options not given stay empty, which leaves the defaults
 * to the caller.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace platform {

namespace {

// The parse must use up the whole text: from "10x" from_chars reads 10 but stops at the x, so the
// result is false. `out` may have changed by then, so use it only after true. Empty text, leading
// spaces and a plus sign fail as well.
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A whole number, a fraction or a bound as the messages show it.
template <class T>
std::string shown(T value) {
    char text[64];
    std::to_chars_result r;
    // Fixed notation shows a bound such as 1e-4 as 0.0001 rather than with an exponent.
    if constexpr (std::is_floating_point_v<T>) r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    else r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

// An argument quoted back: control bytes hidden, a long one cut short.
std::string quotedBack(const std::string& text) {
    constexpr std::size_t longest = 40;
    std::string s = text.substr(0, longest);
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would turn into question marks.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return "'" + s + (text.size() > longest ? "...'" : "'");
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: encerrado [--headless] [--scene NAME] [--frames N] [--seconds S] [--dt S]\n"
           "                 [--seed N] [--data-dir DIR] [--assets DIR] [--script FILE]\n";
}

CommandLine CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            // `a` still refers to the option itself after this step, and the loop's own increment
            // then moves past the value. The value is taken as it stands, even when it looks like
            // another option.
            return &args[++i];
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still ends in an
            // error.
            c.help = true;
        } else if (a == "--scene") {
            if (auto v = value("a scene name")) c.scene = *v;
        } else if (a == "--frames") {
            long long n = 0;
            if (auto v = value("a number of frames")) {
                if (number(*v, n) && n >= 0 && n <= maxFrames) c.frames = n;
                else error = "--frames needs a whole number of frames up to " + shown(maxFrames) + ", not " + quotedBack(*v);
            }
        } else if (a == "--seconds") {
            double s = 0;
            if (auto v = value("a number of seconds")) {
                // Written so that NaN fails too.
                if (number(*v, s) && s >= 0 && s <= maxSeconds) c.seconds = s;
                else error = "--seconds needs a positive number of seconds up to " + shown(maxSeconds) + ", not " + quotedBack(*v);
            }
        } else if (a == "--dt") {
            double s = 0;
            if (auto v = value("a number of seconds")) {
                if (number(*v, s) && s >= minDt && s <= maxDt) c.dt = s;
                else error = "--dt needs a positive number of seconds from " + shown(minDt) + " to " + shown(maxDt) +
                             ", not " + quotedBack(*v);
            }
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (auto v = value("a number")) {
                // For an unsigned type from_chars accepts no minus sign, so "-1" is refused
                // instead of wrapping round to a huge seed.
                if (number(*v, n)) c.seed = n;
                else error = "--seed needs a whole number from 0 to " +
                             shown(std::numeric_limits<std::uint64_t>::max()) + ", not " + quotedBack(*v);
            }
        } else if (a == "--data-dir") {
            if (auto v = value("a folder")) c.dataDir = *v;
        } else if (a == "--assets") {
            if (auto v = value("a folder")) c.assets = *v;
        } else if (a == "--script") {
            if (auto v = value("a file")) c.script = *v;
        } else {
            error = "unknown argument " + quotedBack(a);
        }
        if (!error.empty()) return c;
    }
    return c;
}

}  // namespace platform
