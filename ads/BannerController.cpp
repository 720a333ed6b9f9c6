/*
 * Ties the top banner to this component's enabled state through Advertisements, looked up at each
 * change; without a wrapper, both changes do nothing.
 */
#include "ads/BannerController.h"

#include "ads/Advertisements.h"
#include "platform/core/Engine.h"

namespace encerrado {

void BannerController::onEnable() {
    if (Advertisements* ads = Advertisements::Instance(engine()))
        ads->ShowBanner(Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner);
}

void BannerController::onDisable() {
    if (Advertisements* ads = Advertisements::Instance(engine())) ads->HideBanner();
}

}  // namespace encerrado
