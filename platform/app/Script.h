#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/app/ScriptReader.h"
#include "platform/core/Subsystem.h"

namespace platform {

// Timed input read from a text file, one event a line:
//   <seconds> key <name>            a key pressed in that frame
//   <seconds> press <object name>   a press on a named interface object
//   <seconds> move <x> <y> <dur>    the movement stick held for dur seconds
//   <seconds> look <dx> <dy>        a look movement in pixels
//   <seconds> screenshot <path>     the frame written as PNG
//   <seconds> quit
// Blank lines and lines starting with '#' are skipped. Each event happens in
// the first frame whose game time reaches its seconds. Times and durations
// lie in 0 to ScriptReader::maxSeconds, stick positions in -1 to 1.
class Script : public Subsystem {
public:
    using Event = ScriptReader::Event;
    // Carries out one event; returns false with a reason when it can't.
    using Handler = std::function<bool(Engine&, const Event&, std::string& problem)>;

    explicit Script(Engine& engine);

    // Verbs whose subsystem is not in this build are reported and skipped.
    static void setHandler(const std::string& verb, Handler handler);
    static bool knownVerb(const std::string& verb);

    // Problems go to `errors` (bad lines) and `warnings` (verbs not carried out here).
    bool load(const std::filesystem::path& file, std::vector<std::string>& errors, std::vector<std::string>& warnings);
    bool parse(const std::string& text, const std::string& name, std::vector<std::string>& errors,
               std::vector<std::string>& warnings);
    bool finished() const { return next_ >= events_.size() && moveUntil_ < 0; }

    void readInput() override;

private:
    static std::map<std::string, Handler>& handlers();
    std::vector<Event> events_;
    size_t next_ = 0;
    double moveUntil_ = -1;
};

}  // namespace platform
