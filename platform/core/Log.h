#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Plain lines on the program's log. Game code writes information lines; the
// engine adds warnings and errors about content. Tests capture every line.
class Log {
public:
    enum class Level { Info, Warning, Error };

    struct Line {
        Level level;
        std::string text;
    };

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(Level level, std::string_view text);

    // Lines go to standard error unless quiet; a capture sees them either way.
    static void setQuiet(bool quiet);

    // Collects every line written while it lives (captures nest).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Line>& lines() const { return lines_; }
        bool contains(std::string_view fragment) const;
        int count(std::string_view fragment) const;
        int errors() const;
        void clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<Line> lines_;
    };
};

}  // namespace platform
