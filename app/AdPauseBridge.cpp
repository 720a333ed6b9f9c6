/*
 * Subscribes to the advertising service on construction and passes each pause change on to the
 * audio and the application.
 */
#include "app/AdPauseBridge.h"

#include "platform/ads/AdService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/services/Application.h"

namespace encerrado {

AdPauseBridge::AdPauseBridge(platform::Engine& engine) : Subsystem(engine) {
    auto* ads = engine.subsystem<platform::AdService>();
    if (!ads) return;
    // Both are looked up at each call, so either may be missing or added later.
    subscription_ = ads->addPauseListener([&engine](bool paused) {
        if (auto* audio = engine.subsystem<platform::AudioSystem>()) paused ? audio->pauseAll() : audio->resumeAll();
        if (auto* app = engine.subsystem<platform::Application>()) app->notifyPause(paused);
    });
}

}  // namespace encerrado
