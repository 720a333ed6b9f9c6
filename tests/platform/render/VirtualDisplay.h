#pragma once

#include <string>
#include <vector>

namespace render_tests {

// An X server of its own (Xvfb) for tests that open a window; Mesa's
// software renderer draws in it. Stopped when the object goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool running() const { return !name_.empty(); }
    // ":N"; empty when no server could be started, with problem() saying why.
    const std::string& name() const { return name_; }
    const std::string& problem() const { return problem_; }

    // Runs a program on this display; its output goes to `log`. Returns its
    // exit status, or -1 when it had to be stopped after `timeoutSeconds`.
    int run(const std::vector<std::string>& args, const std::string& log, int timeoutSeconds = 120) const;

private:
    int pid_ = -1;
    std::string name_;
    std::string problem_;
};

}  // namespace render_tests
