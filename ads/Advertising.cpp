/*
 * Registers the advertising components by name and sets the region query's settings path under the
 * asset root. It must run before the first region query, which without a path or a given address
 * fails and caches that failure.
 */
#include "ads/Advertising.h"

#include "ads/AdsManager.h"
#include "ads/Advertisements.h"
#include "ads/AnalyticsManager.h"
#include "ads/AvisoGhostModeAd.h"
#include "ads/BannerController.h"
#include "ads/ConsultaRegionEEA.h"
#include "platform/core/Engine.h"

namespace encerrado {

void installAdvertising(platform::Engine& engine) {
    auto& classes = platform::ClassRegistry::global();
    classes.add<Advertisements>("Advertisements");
    classes.add<AdsManager>("AdsManager");
    classes.add<AnalyticsManager>("AnalyticsManager");
    classes.add<AvisoGhostModeAd>("AvisoGhostModeAd");
    classes.add<BannerController>("BannerController");
    ConsultaRegionEEA::archivo_configuracion = engine.assets().root() / "settings" / "region.json";
}

}  // namespace encerrado
