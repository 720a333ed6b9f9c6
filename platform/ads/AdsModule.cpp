/*
 * Adds the ad service to an engine that has none, reading the configuration only in that case.
 */
#include "platform/ads/AdsModule.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"

namespace platform {

void installAds(Engine& engine) {
    if (engine.subsystem<AdService>()) return;
    engine.addSubsystem<AdService>(AdConfiguration::readAtStart());
}

}  // namespace platform
