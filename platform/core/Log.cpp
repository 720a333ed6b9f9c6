/*
 * Hands each line to the live captures first and then, unless quiet, to standard error. The three
 * level calls all pass through write. The capture list and the quiet flag are plain state shared
 * by the whole program, so calls from several threads need outside ordering.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
bool quiet = false;
// Built on first use, so a capture made during static start-up in another file finds a ready list.
std::vector<Log::Capture*>& captures() {
    static std::vector<Log::Capture*> list;
    return list;
}
}  // namespace

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::warning(std::string_view text) { write(Level::Warning, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }

void Log::write(Level level, std::string_view text) {
    for (Capture* c : captures()) c->lines_.push_back({level, std::string(text)});
    if (quiet) return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Log::setQuiet(bool q) { quiet = q; }

Log::Capture::Capture() { captures().push_back(this); }

Log::Capture::~Capture() {
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Log::Capture::contains(std::string_view fragment) const { return count(fragment) > 0; }

int Log::Capture::count(std::string_view fragment) const {
    // Counts lines, not hits: a line holding the fragment twice adds one, and an empty fragment
    // matches every line.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

int Log::Capture::errors() const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [](const Line& l) { return l.level == Level::Error; }));
}

}  // namespace platform
