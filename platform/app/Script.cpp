#include "platform/app/Script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
const std::map<std::string, int> argumentCounts = {{"key", 1}, {"press", -1}, {"move", 3}, {"look", 2},
                                                   {"screenshot", 1}, {"quit", 0}};

bool toDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

Script::Script(Engine& engine) : Subsystem(engine) {}

std::map<std::string, Script::Handler>& Script::handlers() {
    static std::map<std::string, Handler> map;
    return map;
}

void Script::setHandler(const std::string& verb, Handler handler) { handlers()[verb] = std::move(handler); }

bool Script::knownVerb(const std::string& verb) { return argumentCounts.count(verb) != 0; }

bool Script::load(const std::filesystem::path& file, std::vector<std::string>& errors,
                  std::vector<std::string>& warnings) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), errors, warnings);
}

bool Script::parse(const std::string& text, const std::string& name, std::vector<std::string>& errors,
                   std::vector<std::string>& warnings) {
    const size_t before = errors.size();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<Event> events;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        Event e{0, w.size() > 1 ? w[1] : "", {}, number};
        if (!toDouble(w[0], e.seconds) || e.seconds < 0) {
            errors.push_back(where + "a line starts with the time in seconds, not '" + w[0] + "'");
            continue;
        }
        auto count = argumentCounts.find(e.verb);
        if (count == argumentCounts.end()) {
            errors.push_back(where + "unknown event '" + e.verb + "'");
            continue;
        }
        e.args.assign(w.begin() + 2, w.end());
        if (e.verb == "press" || e.verb == "screenshot") {
            // Object names and paths may hold spaces: keep the rest of the line.
            const size_t at = line.find(e.verb) + e.verb.size();
            std::string rest = line.substr(at);
            rest.erase(0, rest.find_first_not_of(" \t"));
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
            bool ok = true;
            for (auto& a : e.args) ok = ok && toDouble(a, v);
            if (!ok) {
                errors.push_back(where + "'" + e.verb + "' takes numbers");
                continue;
            }
        }
        const bool builtIn = e.verb == "key" || e.verb == "move" || e.verb == "look" || e.verb == "quit";
        if (!builtIn && !handlers().count(e.verb)) {
            warnings.push_back(where + "'" + e.verb + "' cannot be carried out in this build; the line is skipped");
            continue;
        }
        events.push_back(std::move(e));
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.seconds < b.seconds; });
    events_ = std::move(events);
    next_ = 0;
    return errors.size() == before;
}

void Script::readInput() {
    Engine& e = engine();
    Input& input = e.input();
    const double now = e.time().now();
    if (moveUntil_ >= 0 && now >= moveUntil_) {
        moveUntil_ = -1;
        input.setMoveAxis({0, 0});
    }
    while (next_ < events_.size() && events_[next_].seconds <= now + 1e-9) {
        const Event& ev = events_[next_++];
        if (ev.verb == "key") {
            input.queueKeyDown(ev.args[0]);
            input.queueKeyUp(ev.args[0]);
        } else if (ev.verb == "move") {
            double x = 0, y = 0, d = 0;
            toDouble(ev.args[0], x);
            toDouble(ev.args[1], y);
            toDouble(ev.args[2], d);
            input.setMoveAxis({static_cast<float>(x), static_cast<float>(y)});
            moveUntil_ = now + d;
        } else if (ev.verb == "look") {
            double x = 0, y = 0;
            toDouble(ev.args[0], x);
            toDouble(ev.args[1], y);
            input.addLookDelta({static_cast<float>(x), static_cast<float>(y)});
        } else if (ev.verb == "quit") {
            e.requestQuit();
        } else {
            std::string problem;
            auto handler = handlers().find(ev.verb);
            if (handler == handlers().end() || !handler->second(e, ev, problem))
                Log::warning("script line " + std::to_string(ev.line) + ": " + ev.verb + " failed" +
                             (problem.empty() ? "" : ": " + problem));
        }
    }
}

}  // namespace platform
