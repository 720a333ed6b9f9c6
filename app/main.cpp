#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesModule.h"

namespace {

// Every module adds its subsystems and component classes here.
void setupModules(platform::Engine& engine, const platform::CommandLine& commandLine) {
    platform::installAudio(engine);
    platform::installServices(engine);
    if (!engine.options().headless) {
        platform::Log::info("this build has no window yet: running without one");
    }
}

}  // namespace

int main(int argc, char** argv) { return platform::Program::main(argc, argv, setupModules); }
