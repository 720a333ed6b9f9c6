// The advertising objects as the game's own scene data places them.
#include <atomic>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/Advertisements.h"
#include "ads/AnalyticsManager.h"
#include "ads/AvisoGhostModeAd.h"
#include "app/GameSetup.h"
#include "flow/ArchivoDatos.h"
#include "platform/ads/AdService.h"
#include "platform/app/CommandLine.h"
#include "platform/core/DataFolder.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

using encerrado::Advertisements;
using encerrado::AdsManager;
using encerrado::AnalyticsManager;

namespace {

// Runs the game's complete setup over a data folder of the test's own, so that scene files and
// templates load with the classes they name and nothing saved by another run is seen.
class EscenasDelJuego : public testing_support::EngineFixture {
protected:
    EscenasDelJuego() {
        static std::atomic<int> contador{0};
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("encerrado-anuncios-escenas-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
        // A process id can come round again, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(carpeta_);
        std::filesystem::create_directories(carpeta_);
        // Set before setupGame(), so that the whole setup already runs with the test's folder.
        platform::DataFolder::set(carpeta_);
        encerrado::ArchivoDatos::olvidarCarpeta();
        encerrado::setupGame(engine(), platform::CommandLine{});
    }
    ~EscenasDelJuego() override {
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    platform::AdService& servicio() { return *engine().subsystem<platform::AdService>(); }

private:
    std::filesystem::path carpeta_;
};

}  // namespace

// Loads the same scene twice. The first load must start the service and make the three objects
// persistent; the second brings new copies next to the persistent ones, and these must vanish
// without leaving a trace in the service.
TEST_F(EscenasDelJuego, TheStartSceneHoldsEachAdvertisingObjectOnceAndKeepsIt) {
    loadSceneFile("scenes/Cargador.json", "Cargador");
    // These three stop the test when an instance is missing, because the lines below dereference
    // them.
    ASSERT_TRUE(Advertisements::cachedInstance);
    ASSERT_TRUE(AdsManager::instance);
    ASSERT_TRUE(AnalyticsManager::instance);
    EXPECT_TRUE(Advertisements::cachedInstance->object().isPersistent());
    EXPECT_TRUE(AdsManager::instance->object().isPersistent());
    EXPECT_TRUE(AnalyticsManager::instance->object().isPersistent());
    // This is the total after the first load; the same 3 is expected after the second, so the
    // copies add no call.
    EXPECT_EQ(servicio().callLog().count("initialise"), 3);
    EXPECT_TRUE(servicio().started(platform::AdUnit::Interstitial));
    EXPECT_EQ(engine().subsystem<platform::PreferenceStore>()->getInt(Advertisements::userConsentKey), 1);
    EXPECT_FALSE(log().contains("there is no Advertisements"));

    // The start scene again: its copies go, the first ones stay and start nothing again.
    Advertisements* envoltorio = Advertisements::cachedInstance.get();
    loadSceneFile("scenes/Cargador.json", "Cargador");
    EXPECT_EQ(engine().findObjectsOfType<Advertisements>().size(), 1u);
    EXPECT_EQ(engine().findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(engine().findObjectsOfType<AnalyticsManager>().size(), 1u);
    // A count of one would also hold if the copy had replaced the first object; the same address
    // shows that the first one stayed.
    EXPECT_EQ(Advertisements::cachedInstance.get(), envoltorio);
    EXPECT_EQ(servicio().callLog().count("initialise"), 3);
    // A copy that subscribed and went without unsubscribing would leave 2 here, and a handler left
    // behind would be called for an object that is gone.
    EXPECT_EQ(servicio().events().bannerAdLoaded.handlerCount(), 1u);
    EXPECT_EQ(servicio().events().interstitialAdClosed.handlerCount(), 1u);
}

TEST_F(EscenasDelJuego, TheGameHudHoldsTheGhostModeNoticeHiddenUntilItRuns) {
    loadScene(R"({"objects": [{"template": "templates/jugador/hud.json"}]})");
    encerrado::AvisoGhostModeAd* aviso = engine().findObjectOfType<encerrado::AvisoGhostModeAd>();
    ASSERT_NE(aviso, nullptr);
    ASSERT_TRUE(aviso->texto);
    // Looks at the text's own flag, so it is hidden by itself and not merely through an inactive
    // parent.
    EXPECT_FALSE(aviso->texto->object().activeSelf());
    EXPECT_FALSE(log().contains("no text for the notice"));
    aviso->Activar();
    // Being active in the hierarchy needs every parent active too, so this shows that the notice
    // can really be seen.
    EXPECT_TRUE(aviso->texto->object().activeInHierarchy());
    EXPECT_EQ(aviso->texto->text, encerrado::AvisoGhostModeAd::textoIngles);
}
