/*
 * Plays a list of timed events into the engine as the game time reaches them. Parsing hands the
 * text to ScriptReader, which checks and sorts it; readInput then walks the result with a cursor
 * that moves forward past each event it runs. Keys, moves, looks and quitting are handled here,
 * while other verbs go to handlers in one map shared by all Script objects. A handler has to be
 * registered before the script is parsed, because events whose verb has none by then are dropped
 * with a warning.
 */
#include "platform/app/Script.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

Script::Script(Engine& engine) : Subsystem(engine) {}

std::map<std::string, Script::Handler>& Script::handlers() {
    // Built on the first call, so a handler can be registered even while other static objects are
    // still being set up.
    static std::map<std::string, Handler> map;
    return map;
}

void Script::setHandler(const std::string& verb, Handler handler) { handlers()[verb] = std::move(handler); }

bool Script::knownVerb(const std::string& verb) { return ScriptReader::knownVerb(verb); }

bool Script::load(const std::filesystem::path& file, std::vector<std::string>& errors,
                  std::vector<std::string>& warnings) {
    const auto text = ScriptReader::readFile(file, errors);
    return text && parse(*text, file.string(), errors, warnings);
}

bool Script::parse(const std::string& text, const std::string& name, std::vector<std::string>& errors,
                   std::vector<std::string>& warnings) {
    // The caller's list may already hold errors, so success means that it did not grow. After a
    // failure the good lines are still in events_.
    const size_t before = errors.size();
    events_ = ScriptReader::read(
        text, name, [](const std::string& verb) { return handlers().count(verb) != 0; }, errors, warnings);
    next_ = 0;
    return errors.size() == before;
}

void Script::readInput() {
    Engine& e = engine();
    Input& input = e.input();
    const double now = e.time().now();
    // An expired move ends before new events run; the other way round, a move starting in this
    // same frame would be reset to zero at once.
    if (moveUntil_ >= 0 && now >= moveUntil_) {
        moveUntil_ = -1;
        input.setMoveAxis({0, 0});
    }
    // Runs each event that is due, so a long frame skips none. The small tolerance absorbs
    // rounding in the game time.
    while (next_ < events_.size() && events_[next_].seconds <= now + 1e-9) {
        const Event& ev = events_[next_++];
        if (ev.verb == "key") {
            input.queueKeyDown(ev.args[0]);
            input.queueKeyUp(ev.args[0]);
        } else if (ev.verb == "move") {
            double x = 0, y = 0, d = 0;
            // The results need no check, since the reader has already refused arguments that are
            // not numbers in range.
            ScriptReader::number(ev.args[0], x);
            ScriptReader::number(ev.args[1], y);
            ScriptReader::number(ev.args[2], d);
            input.setMoveAxis({static_cast<float>(x), static_cast<float>(y)});
            // Counted from this frame, not from the event's own time: a 0.5 s move set for 1.00
            // that runs at 1.01 ends at 1.51.
            moveUntil_ = now + d;
        } else if (ev.verb == "look") {
            double x = 0, y = 0;
            ScriptReader::number(ev.args[0], x);
            ScriptReader::number(ev.args[1], y);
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
