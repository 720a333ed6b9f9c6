/*
 * Turns script text into a checked list of events in time order. Reading the file and parsing the
 * text are separate steps, and both enforce the size limit, so text from elsewhere is held to it
 * too. Each line passes a chain of checks: time, verb, argument count, number ranges, and whether
 * the verb can be carried out. A line that fails is reported and left out while reading goes on,
 * so one pass can name many mistakes. Code that plays the events relies on these checks when it
 * indexes and converts their arguments.
 */
#include "platform/app/ScriptReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace platform {

namespace {

// The number of words after the verb; -1 stands for the rest of the line as one argument.
// "screenshot" is read that way too, so its count is not compared.
const std::map<std::string, int, std::less<>> argumentCounts = {{"key", 1},  {"press", -1},      {"move", 3},
                                                                {"look", 2}, {"screenshot", 1}, {"quit", 0}};

// A word quoted back in a message: control bytes hidden, a long one cut short.
std::string quotedBack(std::string_view text) {
    constexpr std::size_t longest = 32;
    std::string s(text.substr(0, longest));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return "'" + s + (text.size() > longest ? "...'" : "'");
}

bool within(const std::string& text, double low, double high) {
    double v = 0;
    return ScriptReader::number(text, v) && v >= low && v <= high;
}

}  // namespace

bool ScriptReader::knownVerb(const std::string& verb) { return argumentCounts.count(verb) != 0; }

// from_chars also accepts "inf" and "nan", hence the test for a finite value. `out` changes only
// on success.
bool ScriptReader::number(std::string_view text, double& out) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::optional<std::string> ScriptReader::readFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    // Not blocking, so that a pipe or a device is refused rather than waited on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        errors.push_back(file.string() + ": cannot be read (" + std::strerror(errno) + ")");
        return std::nullopt;
    }
    // Stays empty unless the whole read succeeds, so each outcome can pass through the one close
    // at the end.
    std::optional<std::string> text;
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file that was checked is the one that
    // gets read, even if the path is replaced in between.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        errors.push_back(file.string() + ": is not a plain file");
    } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        errors.push_back(file.string() + ": is larger than " + std::to_string(maxBytes) + " bytes");
    } else {
        // One byte more than allowed, so that a file that grew meanwhile is seen.
        std::string bytes(maxBytes + 1, '\0');
        std::size_t got = 0;
        bool failed = false;
        // One read may return fewer bytes than asked for, so this repeats until the end of the
        // file (0), an error or a full buffer. A read interrupted by a signal is tried again.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (failed) errors.push_back(file.string() + ": cannot be read (" + std::strerror(errno) + ")");
        else if (got > maxBytes) errors.push_back(file.string() + ": is larger than " + std::to_string(maxBytes) + " bytes");
        else text = bytes.substr(0, got);
    }
    ::close(fd);
    return text;
}

std::vector<ScriptReader::Event> ScriptReader::read(std::string_view text, const std::string& name,
                                                    const CarriedOut& carriedOut, std::vector<std::string>& errors,
                                                    std::vector<std::string>& warnings) {
    std::vector<Event> events;
    if (text.size() > maxBytes) {
        errors.push_back(name + ": is larger than " + std::to_string(maxBytes) + " bytes");
        return events;
    }
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    // A last line without a newline counts as well: "a\nb" has one break and "a\nb\n" has two, yet
    // both are two lines.
    if (breaks + (text.empty() || text.back() == '\n' ? 0 : 1) > maxLines) {
        errors.push_back(name + ": has more than " + std::to_string(maxLines) + " lines");
        return events;
    }
    // Errors already in the caller's list must not count towards maxErrors.
    const std::size_t before = errors.size();
    const std::string range = " (0 to " + std::to_string(static_cast<long long>(maxSeconds)) + ")";
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        // After a last line without a newline this lies one past the size, which ends the loop.
        start = end + 1;
        ++number;

        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        // Words split at whitespace are never empty, so the first character exists once `w` has an
        // entry. A carriage return counts as whitespace, so a blank line with a Windows ending is
        // skipped too.
        if (w.empty() || w[0][0] == '#') continue;
        // Tested when the next line with content comes up: 50 bad lines at the end of a file bring
        // no extra message, while any further event line adds this closing one and stops.
        if (errors.size() - before >= maxErrors) {
            errors.push_back(name + ": too many bad lines; the rest of the file is not read");
            break;
        }
        const std::string where = name + ":" + std::to_string(number) + ": ";
        // A line with nothing but a time gets an empty verb, which the table lookup below reports
        // as an unknown event.
        Event e{0, w.size() > 1 ? w[1] : "", {}, number};
        if (!ScriptReader::number(w[0], e.seconds) || e.seconds < 0 || e.seconds > maxSeconds) {
            errors.push_back(where + "a line starts with the time in seconds" + range + ", not " + quotedBack(w[0]));
            continue;
        }
        auto count = argumentCounts.find(e.verb);
        if (count == argumentCounts.end()) {
            errors.push_back(where + "unknown event " + quotedBack(e.verb));
            continue;
        }
        e.args.assign(w.begin() + 2, w.end());
        if (e.verb == "press" || e.verb == "screenshot") {
            // Object names and paths may hold spaces: keep the rest of the line.
            const size_t at = line.find(e.verb) + e.verb.size();
            // The first match is the verb itself, because the word before it has already parsed as
            // a number and cannot contain the verb. From "2 press Big Door" this takes " Big
            // Door", trimmed below to "Big Door".
            std::string rest = line.substr(at);
            rest.erase(0, rest.find_first_not_of(" \t"));
            // If nothing but blanks is left, the search gives npos, and adding 1 wraps it to 0, so
            // the text becomes empty and is reported below.
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            e.args = rest.empty() ? std::vector<std::string>{} : std::vector<std::string>{rest};
            if (e.args.empty()) {
                errors.push_back(where + "'" + e.verb + "' needs " + (e.verb == "press" ? "an object name" : "a path"));
                continue;
            }
        } else if (static_cast<int>(e.args.size()) != count->second) {
            errors.push_back(where + "'" + e.verb + "' takes " + std::to_string(count->second) + " value(s)");
            continue;
        }
        if (e.verb == "move" || e.verb == "look") {
            double v = 0;
            bool numbers = true;
            for (auto& a : e.args) numbers = numbers && ScriptReader::number(a, v);
            if (!numbers) {
                errors.push_back(where + "'" + e.verb + "' takes numbers");
                continue;
            }
        }
        if (e.verb == "move" &&
            !(within(e.args[0], -1, 1) && within(e.args[1], -1, 1) && within(e.args[2], 0, maxSeconds))) {
            errors.push_back(where + "'move' takes a stick position from -1 to 1 on each axis and a duration" + range);
            continue;
        }
        if (e.verb == "look" && !(within(e.args[0], -maxLook, maxLook) && within(e.args[1], -maxLook, maxLook))) {
            errors.push_back(where + "'look' takes at most " + std::to_string(static_cast<long>(maxLook)) +
                             " pixels on each axis");
            continue;
        }
        const bool builtIn = e.verb == "key" || e.verb == "move" || e.verb == "look" || e.verb == "quit";
        // Script plays the built-in verbs itself; the others need the callback's consent, and an
        // empty callback counts as a no.
        if (!builtIn && !(carriedOut && carriedOut(e.verb))) {
            warnings.push_back(where + "'" + e.verb + "' cannot be carried out in this build; the line is skipped");
            continue;
        }
        events.push_back(std::move(e));
    }
    // Playback stops at the first event not yet due, so the order matters. A stable sort keeps
    // events with equal times in file order, so a key written before a quit at the same second
    // still comes first.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.seconds < b.seconds; });
    return events;
}

}  // namespace platform
