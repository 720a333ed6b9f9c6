#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Engine;
struct CommandLine;

// The program: reads the command line, makes the engine with its subsystems,
// loads the first scene and runs frames until it is told to stop.
class Program {
public:
    // Adds the subsystems and component classes of every module.
    using Setup = std::function<void(Engine&, const CommandLine&)>;

    static int main(int argc, char** argv, const Setup& setup);
    static int run(const std::vector<std::string>& args, const Setup& setup);
};

}  // namespace platform
