#include "ads/Advertising.h"
#include "flow/Flow.h"
#include "interface/Interface.h"
#include "platform/ads/AdsModule.h"
#include "platform/animation/AnimationModule.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Program.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/ui/InterfaceModule.h"

namespace {

// Every module adds its subsystems and component classes here, in the
// order their frame work runs.
void setupModules(platform::Engine& engine, const platform::CommandLine& commandLine) {
    platform::installNavigation(engine);
    platform::installAnimation(engine);
    platform::installInterface(engine);
    platform::installAds(engine);
    encerrado::installFlow(engine);
    encerrado::installInterfaceClasses(engine);
    encerrado::installAdvertising(engine);
    if (!engine.options().headless) {
        platform::Log::info("this build has no window yet: running without one");
    }
}

}  // namespace

int main(int argc, char** argv) { return platform::Program::main(argc, argv, setupModules); }
