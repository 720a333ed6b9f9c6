#include "app/GameSetup.h"

#include "ads/Advertising.h"
#include "app/AdPauseBridge.h"
#include "flow/Flow.h"
#include "platform/ads/AdsModule.h"
#include "platform/animation/AnimationModule.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/InterfaceModule.h"
#include "world/World.h"

namespace encerrado {

void setupGame(platform::Engine& engine, const platform::CommandLine&) {
    platform::installServices(engine);
    platform::installNavigation(engine);
    platform::installAnimation(engine);
    platform::installInterface(engine);
    platform::installAudio(engine);
    platform::installAds(engine);
    engine.addSubsystem<AdPauseBridge>();
    installWorld(engine);
    installFlow(engine);
    installAdvertising(engine);
    if (!engine.options().headless) platform::Log::info("this build has no window yet: running without one");
}

}  // namespace encerrado
