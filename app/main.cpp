/*
 * Hands the command line and a function that installs the modules to the platform's main, whose
 * result becomes the exit code.
 */
#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/navigation/NavigationModule.h"

namespace {

// Every module adds its subsystems and component classes here.
void setupModules(platform::Engine& engine, const platform::CommandLine& commandLine) {
    platform::installPhysics(engine);
    platform::installNavigation(engine);
    // A headless run asked for no window, so it gets no notice.
    if (!engine.options().headless) {
        platform::Log::info("this build has no window yet: running without one");
    }
}

}  // namespace

int main(int argc, char** argv) { return platform::Program::main(argc, argv, setupModules); }
