#pragma once

namespace platform {
class Engine;
struct CommandLine;
}  // namespace platform

namespace encerrado {

// Every engine module and every game class, in the order their frame work runs.
void setupGame(platform::Engine& engine, const platform::CommandLine& commandLine);

}  // namespace encerrado
