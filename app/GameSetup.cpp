/*
 * Installs the platform modules first, then the two bridges, then the game's own classes, all into
 * the one engine it is given.
 */
#include "app/GameSetup.h"

#include "ads/Advertising.h"
#include "app/AdPauseBridge.h"
#include "app/WindowBridge.h"
#include "enemy/Enemigo.h"
#include "flow/Flow.h"
#include "interface/Interface.h"
#include "platform/ads/AdsModule.h"
#include "platform/animation/AnimationModule.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/InterfaceModule.h"
#include "platform/window/WindowModule.h"
#include "world/World.h"

namespace encerrado {

void setupGame(platform::Engine& engine, const platform::CommandLine&) {
    platform::installServices(engine);
    platform::installWindow(engine);  // none in a headless run
    platform::installPhysics(engine);
    platform::installNavigation(engine);
    platform::installAnimation(engine);
    platform::installInterface(engine);
    platform::installAudio(engine);
    platform::installAds(engine);
    // Last: the interface and the advertisement card fill the overlay before it is drawn.
    platform::installRender(engine);
    // Needs the advertising service installed already: its constructor looks it up once and
    // subscribes to nothing when it is missing.
    engine.addSubsystem<AdPauseBridge>();
    // Its constructor looks up the window and the interface just once, so both must be installed
    // before it.
    engine.addSubsystem<WindowBridge>();
    installWorld(engine);
    installEnemy(engine);
    installFlow(engine);
    installInterfaceClasses(engine);
    installAdvertising(engine);
}

}  // namespace encerrado
