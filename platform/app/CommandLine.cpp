#include "platform/app/CommandLine.h"

#include <charconv>

namespace platform {

namespace {
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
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
            return &args[++i];
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--scene") {
            if (auto v = value("a scene name")) c.scene = *v;
        } else if (a == "--frames") {
            long long n = 0;
            if (auto v = value("a number of frames"); v && (!number(*v, n) || n < 0)) error = "--frames needs a whole number, not '" + *v + "'";
            else c.frames = n;
        } else if (a == "--seconds" || a == "--dt") {
            double s = 0;
            auto v = value("a number of seconds");
            if (v && (!number(*v, s) || !(s >= 0) || (a == "--dt" && s <= 0))) error = a + " needs a positive number, not '" + *v + "'";
            else if (v) (a == "--dt" ? c.dt : c.seconds) = s;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (auto v = value("a number"); v && !number(*v, n)) error = "--seed needs a whole number, not '" + *v + "'";
            else c.seed = n;
        } else if (a == "--data-dir") {
            if (auto v = value("a folder")) c.dataDir = *v;
        } else if (a == "--assets") {
            if (auto v = value("a folder")) c.assets = *v;
        } else if (a == "--script") {
            if (auto v = value("a file")) c.script = *v;
        } else {
            error = "unknown argument '" + a + "'";
        }
        if (!error.empty()) return c;
    }
    return c;
}

}  // namespace platform
