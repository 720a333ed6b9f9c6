#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderModule.h"
#include "platform/window/WindowModule.h"
#include "platform/navigation/NavigationModule.h"

namespace {

// Every module adds its subsystems and component classes here.
void setupModules(platform::Engine& engine, const platform::CommandLine& commandLine) {
    platform::installNavigation(engine);
    platform::installWindow(engine);  // none in a headless run
    platform::installRender(engine);  // headless too: passes run, nothing is drawn
}

}  // namespace

int main(int argc, char** argv) { return platform::Program::main(argc, argv, setupModules); }
