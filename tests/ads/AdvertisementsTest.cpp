// The ad wrapper against the stand-in ad service.
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/Advertisements.h"
#include "platform/services/Application.h"
#include "tests/ads/AnunciosPrueba.h"

using encerrado::Advertisements;
using platform::AdError;
using platform::AdLoadOutcome;
using platform::AdShowOutcome;
using platform::AdUnit;
using ::testing::ElementsAre;

namespace {

// Fixture that separates loading the scene from Initialize, so a test can store choices or script
// outcomes before the wrapper first calls the service.
class Envoltorio : public pruebas_anuncios::AnunciosPrueba {
protected:
    // The wrapper alone, not yet initialised.
    void cargar(const std::string& campos = "") { loadScene(escena(campos, false)); }
    // campos holds extra JSON fields for the wrapper component, such as "debug": true. Outcomes
    // for the first loads must be scripted before this call, since it already requests and
    // receives them.
    void iniciar(const std::string& campos = "") {
        cargar(campos);
        envoltorio().Initialize();
        step();  // the first interstitial and rewarded video arrive
    }
    // Each request as its size and position code, for example "BANNER 1"; the remaining argument
    // is left out. The order is that of the calls.
    std::vector<std::string> banners() {
        std::vector<std::string> out;
        for (const platform::AdCall& c : servicio().callLog().named("loadBanner"))
            out.push_back(c.arguments[0] + " " + c.arguments[1]);
        return out;
    }
};

}  // namespace

// The exact list fixes the order: each unit is started in turn, and the interstitial is requested
// as soon as its own unit has started. Neither the banner nor the rewarded video gets a load call:
// the banner waits for ShowBanner, and the video becomes available by itself after a step.
TEST_F(Envoltorio, InitializeStartsEachUnitWithItsHandlersAlreadyInPlaceAndLoadsTheFirstInterstitial) {
    servicio().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::fill());
    cargar();
    envoltorio().Initialize();
    std::vector<std::string> calls;
    for (const platform::AdCall& c : servicio().callLog().calls()) calls.push_back(c.text());
    EXPECT_THAT(calls, ElementsAre("initialise([redacted], banner)", "initialise([redacted], interstitial)",
                                   "loadInterstitial()", "initialise([redacted], rewardedvideo)"));
    EXPECT_TRUE(Advertisements::adsInitialized);
    // One event from each unit is sampled; a count of 1 also rules out a double subscription.
    EXPECT_EQ(servicio().events().bannerAdLoaded.handlerCount(), 1u);
    EXPECT_EQ(servicio().events().interstitialAdClosed.handlerCount(), 1u);
    EXPECT_EQ(servicio().events().rewardedVideoAdShowFailed.handlerCount(), 1u);
    step();
    EXPECT_TRUE(envoltorio().IsInterstitialAvailable());
    EXPECT_TRUE(envoltorio().IsRewardVideoAvailable());
}

// A second set of handlers would make each event act twice, for instance asking for two reloads
// after one failure.
TEST_F(Envoltorio, ASecondInitializeSubscribesAndStartsNothingAgain) {
    iniciar();
    envoltorio().Initialize();
    EXPECT_EQ(llamadas("initialise"), 3);
    EXPECT_EQ(servicio().events().bannerAdLoaded.handlerCount(), 1u);
    EXPECT_EQ(servicio().events().interstitialAdReady.handlerCount(), 1u);
}

// The request is not kept for later: the advertisement that arrives with the reload has to be
// asked for again, and the first callback is not run when that one closes.
TEST_F(Envoltorio, AnInterstitialThatIsNotReadyIsNeitherShownNorCalledBack) {
    servicio().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::never());
    iniciar();
    int cerrados = 0;
    envoltorio().ShowInterstitial([&] { ++cerrados; });
    EXPECT_EQ(llamadas("showInterstitial"), 0);
    servicio().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::fill());
    // One second past the 30 s reload delay, so the new load has been made and has arrived.
    avanzar(31);  // the reload fills; the dropped callback stays dropped
    envoltorio().ShowInterstitial(nullptr);
    ASSERT_TRUE(servicio().adOnScreen());
    servicio().closeAd();
    step();
    EXPECT_EQ(cerrados, 0);
}

// A failed show does not run the callback, and the next show brings its own, so a single close
// reports 2 and never 1.
TEST_F(Envoltorio, AFailedShowKeepsItsCallbackForTheNextCloseAndALaterShowReplacesIt) {
    servicio().script().queueShow(AdUnit::Interstitial, AdShowOutcome::failed({7, "scripted"}));
    iniciar();
    std::vector<int> cerrados;
    envoltorio().ShowInterstitial([&] { cerrados.push_back(1); });
    step();  // show failed: a reload comes 30 s later
    EXPECT_FALSE(envoltorio().IsInterstitialAvailable());
    // Brackets the delay: at 29.9 s there is still one load, and at 30.1 s the second has been
    // made.
    avanzar(29.9);
    EXPECT_EQ(llamadas("loadInterstitial"), 1);
    avanzar(0.2);
    EXPECT_EQ(llamadas("loadInterstitial"), 2);
    step();
    EXPECT_TRUE(cerrados.empty());
    envoltorio().ShowInterstitial([&] { cerrados.push_back(2); });
    servicio().closeAd();
    step();
    EXPECT_THAT(cerrados, ElementsAre(2));
    // The three loads are the first one, the reload after the failure, and the one made on
    // closing, which does not wait 30 s.
    EXPECT_EQ(llamadas("loadInterstitial"), 3) << "a close loads the next one at once";
}

// The limit applies to load failures in a row. After ten reloads the wrapper stops asking, until
// an advertisement that is really shown sets the count back to 0.
TEST_F(Envoltorio, LoadFailuresAreRetriedTenTimesThirtySecondsApartAndAShownOneResetsTheCount) {
    servicio().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::never());
    iniciar();
    avanzar(29.9);
    EXPECT_EQ(llamadas("loadInterstitial"), 1);
    avanzar(0.2);
    EXPECT_EQ(llamadas("loadInterstitial"), 2);
    // 360 s, more than the 270 s that the nine remaining reloads need, so an eleventh reload would
    // show up in the count.
    avanzar(30 * 12);
    EXPECT_EQ(llamadas("loadInterstitial"), 11) << "the first load and ten reloads";
    EXPECT_EQ(envoltorio().interstitialRetries(), 10);

    // A failed show still schedules a reload, without counting it.
    servicio().script().queueLoad(AdUnit::Interstitial, AdLoadOutcome::fill());
    servicio().script().queueShow(AdUnit::Interstitial, AdShowOutcome::failed({7, "scripted"}));
    servicio().loadInterstitial();  // a fill from outside the wrapper
    step();
    envoltorio().ShowInterstitial(nullptr);
    step();
    avanzar(30.1);
    // 11 so far, one made directly by the test and one reload after the failed show. That reload
    // fails too, but with the count already at 10 nothing further is scheduled.
    EXPECT_EQ(llamadas("loadInterstitial"), 13);
    EXPECT_EQ(envoltorio().interstitialRetries(), 10);

    // A shown one resets it: failures are retried again.
    servicio().script().queueLoad(AdUnit::Interstitial, AdLoadOutcome::fill());
    servicio().loadInterstitial();
    step();
    envoltorio().ShowInterstitial(nullptr);
    step();  // opened and show succeeded are delivered only once it is closed
    servicio().closeAd();
    step(2);
    // Showing set the count to 0 and the failed load after the close made it 1. Without the reset
    // it would still be 10.
    EXPECT_EQ(envoltorio().interstitialRetries(), 1) << "the load after the close failed, and was counted anew";
}

// The callback gets false for a video closed without a reward and true for one with it. The
// pending mark is cleared once it has been reported, so a later video cannot inherit it.
TEST_F(Envoltorio, ARewardedVideoReportsWhetherItWasWatchedAndTheNextStartsWithoutAReward) {
    iniciar();
    std::vector<bool> resultados;
    servicio().script().setRewardOnClose(false);
    envoltorio().ShowRewardedVideo([&](bool r) { resultados.push_back(r); });
    servicio().closeAd();
    step();
    servicio().script().setRewardOnClose(true);
    step();  // the next video becomes available
    envoltorio().ShowRewardedVideo([&](bool r) { resultados.push_back(r); });
    servicio().closeAd();
    step();
    EXPECT_THAT(resultados, ElementsAre(false, true));
    EXPECT_FALSE(envoltorio().rewardPending());
}

// pedido is the expected request in the form returned by banners(), the size followed by the
// position code.
struct CasoBanner {
    Advertisements::BannerPosition posicion;
    Advertisements::BannerType tipo;
    const char* pedido;
};

class BannerPedido : public Envoltorio, public ::testing::WithParamInterface<CasoBanner> {};

TEST_P(BannerPedido, SizeAndPositionCodeFollowTheTypeAndPosition) {
    iniciar();
    envoltorio().ShowBanner(GetParam().posicion, GetParam().tipo);
    // The request is made within the call itself, but the banner counts as on screen only after
    // the step in which it arrives.
    EXPECT_THAT(banners(), ElementsAre(GetParam().pedido));
    step();
    EXPECT_TRUE(envoltorio().IsBannerOnScreen());
    EXPECT_TRUE(servicio().bannerOnScreen());
}

// The position gives the code, 1 for TOP and 2 for BOTTOM. Adaptive and SmartBanner both ask for
// SMART, and only Banner asks for BANNER.
INSTANTIATE_TEST_SUITE_P(
    Tipos, BannerPedido,
    ::testing::Values(CasoBanner{Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner, "BANNER 1"},
                      CasoBanner{Advertisements::BannerPosition::BOTTOM, Advertisements::BannerType::Adaptive, "SMART 2"},
                      CasoBanner{Advertisements::BannerPosition::TOP, Advertisements::BannerType::SmartBanner, "SMART 1"},
                      CasoBanner{Advertisements::BannerPosition::BOTTOM, Advertisements::BannerType::Banner, "BANNER 2"}));

// Two scripted failures and then the default fill make three requests, each retry following its
// failure without the 30 s wait that interstitials have.
TEST_F(Envoltorio, AFailedBannerIsAskedForAgainUntilItIsHidden) {
    iniciar();
    servicio().script().queueLoad(AdUnit::Banner, AdLoadOutcome::fail({3, "scripted"}));
    servicio().script().queueLoad(AdUnit::Banner, AdLoadOutcome::fail({3, "scripted"}));
    envoltorio().ShowBanner(Advertisements::BannerPosition::BOTTOM, Advertisements::BannerType::Adaptive);
    step(3);
    EXPECT_THAT(banners(), ElementsAre("SMART 2", "SMART 2", "SMART 2")) << "same position and type each time";
    EXPECT_TRUE(envoltorio().IsBannerOnScreen());

    // Failing after the hide: written once, whatever debug says, and not asked for again.
    servicio().script().setLoads(AdUnit::Banner, AdLoadOutcome::fail({3, "scripted"}));
    // The fourth request. HideBanner comes before its failure is delivered, so the failure finds
    // the banner no longer wanted and the number stays at 4.
    envoltorio().ShowBanner(Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner);
    envoltorio().HideBanner();
    // Opened after the hide, so that it holds only what the late failure writes.
    platform::Log::Capture captura;
    step(3);
    EXPECT_EQ(banners().size(), 4u);
    EXPECT_EQ(captura.count("Stop Loading Banners"), 1);
    EXPECT_EQ(captura.lines().size(), 1u);
    EXPECT_FALSE(envoltorio().IsBannerOnScreen());
}

// A load under way is not cancelled by the hide. The banner still arrives, three frames after the
// request, and the wrapper has to take it down then.
TEST_F(Envoltorio, ABannerThatFinishesLoadingAfterTheHideStaysOffTheScreen) {
    iniciar();
    servicio().script().queueLoad(AdUnit::Banner, AdLoadOutcome::fill(platform::AdDelay::afterFrames(3)));
    envoltorio().ShowBanner(Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner);
    step();
    envoltorio().HideBanner();
    // Taken after the hide, because showing and hiding already make destroyBanner calls of their
    // own. The difference is then the removal of the late banner alone.
    const int quitados = llamadas("destroyBanner");
    step(4);
    EXPECT_FALSE(envoltorio().IsBannerOnScreen());
    EXPECT_FALSE(servicio().bannerOnScreen());
    EXPECT_EQ(llamadas("destroyBanner"), quitados + 1) << "the late banner is removed";
    EXPECT_EQ(llamadas("loadBanner"), 1);
}

// Before Initialize a choice is only stored, 2 meaning refused. Afterwards each change is sent at
// once, acceptance included. The two choices have separate keys, so setting one does not mark the
// other as set.
TEST_F(Envoltorio, ConsentIsStoredAndReachesTheServiceOnlyOnceItHasStarted) {
    cargar();
    envoltorio().SetUserConsent(false);
    EXPECT_EQ(preferencias().getInt(Advertisements::userConsentKey), 2);
    EXPECT_EQ(llamadas("setConsent"), 0);
    EXPECT_TRUE(envoltorio().UserConsentWasSet());
    EXPECT_FALSE(envoltorio().UserCCPAWasSet());

    envoltorio().Initialize();
    ASSERT_EQ(llamadas("setConsent"), 1) << "the stored refusal, at the start";
    envoltorio().SetUserConsent(true);
    envoltorio().SetUserConsent(false);
    std::vector<std::string> consent;
    for (const platform::AdCall& c : servicio().callLog().named("setConsent")) consent.push_back(c.arguments[0]);
    EXPECT_THAT(consent, ElementsAre("false", "true", "false"));

    // The value passes straight through as the setting's text, and false is stored as 2, so a
    // choice of "no" stays distinct from no choice at all.
    envoltorio().SetCCPAConsent(true);
    EXPECT_EQ(servicio().setting("do_not_sell"), "true");
    envoltorio().SetCCPAConsent(false);
    EXPECT_EQ(servicio().setting("do_not_sell"), "false");
    EXPECT_EQ(preferencias().getInt(Advertisements::ccpaConsentKey), 2);
}

// An empty optional means that the key is never written, which is not the same as storing a
// number.
struct CasoGuardado {
    const char* etiqueta;
    std::optional<int> consentimiento;
    std::optional<int> noVender;
    std::vector<std::string> antesDeEmpezar;  // calls before the first unit starts
};
void PrintTo(const CasoGuardado& caso, std::ostream* os) { *os << caso.etiqueta; }

class EleccionGuardada : public Envoltorio, public ::testing::WithParamInterface<CasoGuardado> {};

// Collects the calls up to the first initialise. A choice sent later would be missing from the
// list and the case would fail, so the order is tested along with the content.
TEST_P(EleccionGuardada, IsAppliedBeforeAnyUnitStarts) {
    const CasoGuardado& caso = GetParam();
    if (caso.consentimiento) preferencias().setInt(Advertisements::userConsentKey, *caso.consentimiento);
    if (caso.noVender) preferencias().setInt(Advertisements::ccpaConsentKey, *caso.noVender);
    cargar();
    envoltorio().Initialize();
    std::vector<std::string> antes;
    for (const platform::AdCall& c : servicio().callLog().calls()) {
        if (c.name == "initialise") break;
        antes.push_back(c.text());
    }
    EXPECT_EQ(antes, caso.antesDeEmpezar);
    EXPECT_EQ(llamadas("initialise"), 3);
}

// For consent only a stored 2 is sent; 1 and an unknown number such as 7 send nothing. The
// do-not-sell choice is sent either way, 1 as true and 2 as false. If both are stored, consent
// goes first.
INSTANTIATE_TEST_SUITE_P(
    Casos, EleccionGuardada,
    ::testing::Values(CasoGuardado{"nothing stored", std::nullopt, std::nullopt, {}},
                      CasoGuardado{"accepted", 1, std::nullopt, {}},
                      CasoGuardado{"refused", 2, std::nullopt, {"setConsent(false)"}},
                      CasoGuardado{"a damaged number", 7, std::nullopt, {}},
                      CasoGuardado{"do not sell", std::nullopt, 1, {"setSetting(do_not_sell, true)"}},
                      CasoGuardado{"both refused", 2, 2, {"setConsent(false)", "setSetting(do_not_sell, false)"}}),
    [](const auto& caso) {
        std::string name = caso.param.etiqueta;
        // GoogleTest accepts only letters, digits and underscores in a test name, so "do not sell"
        // becomes do_not_sell.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Event lines carry the object's and component's names in front, with one exception: "Banner is on
// screen" is written bare.
TEST_F(Envoltorio, EventLinesAreWrittenOnlyWithDebugAndBeginWithTheWrapper) {
    iniciar(R"("debug": true)");
    servicio().script().queueShow(AdUnit::Interstitial, AdShowOutcome::failed({5, "no luck"}));
    envoltorio().ShowInterstitial(nullptr);
    envoltorio().ShowBanner(Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner);
    step();
    EXPECT_TRUE(log().contains("Anuncios (Advertisements) Interstitial Failed To Show 5 : no luck"));
    EXPECT_TRUE(log().contains("Anuncios (Advertisements) InterstitialAdReadyEvent"));
    EXPECT_TRUE(log().contains("Anuncios (Advertisements) RewardedVideoAvailabilityChangedEvent True"));
    ASSERT_EQ(log().count("Banner is on screen"), 1);
    // Compares the whole line, because a search for the text would also accept it with the prefix.
    // The count asserted above makes sure that there is a line to compare.
    for (const auto& line : log().lines()) {
        if (line.text.find("Banner is on screen") != std::string::npos) {
            EXPECT_EQ(line.text, "Banner is on screen");
        }
    }
}

// Goes through the same interstitial and banner events as the test with debug, and a rewarded
// video as well. The capture starts after iniciar, so lines written during start-up do not matter.
TEST_F(Envoltorio, WithoutDebugTheEventsWriteNothing) {
    iniciar();
    platform::Log::Capture captura;
    servicio().script().queueShow(AdUnit::Interstitial, AdShowOutcome::failed({5, "no luck"}));
    envoltorio().ShowInterstitial(nullptr);
    envoltorio().ShowBanner(Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner);
    envoltorio().ShowRewardedVideo([](bool) {});
    servicio().closeAd();
    step(3);
    EXPECT_TRUE(captura.lines().empty());
}

// The state is read right after each notification with no step between, so the wrapper has to pass
// it on at once.
TEST_F(Envoltorio, PauseAndResumeReachTheService) {
    iniciar();
    auto& aplicacion = *engine().subsystem<platform::Application>();
    aplicacion.notifyPause(true);
    EXPECT_TRUE(servicio().applicationPaused());
    aplicacion.notifyPause(false);
    EXPECT_FALSE(servicio().applicationPaused());
}

// Every load brings another wrapper and another policy. The first ones persist and the newcomers
// have to go without starting units or leaving handlers behind, which the counts of 3 and 1 check.
TEST_F(Envoltorio, LoadingTheStartSceneAgainKeepsOneWrapperAndOneSetOfHandlers) {
    loadScene(escena());
    step();
    // Stays valid across the loads because the object is persistent; comparing it later shows that
    // the first wrapper was kept and not replaced.
    encerrado::Advertisements* primero = &envoltorio();
    loadScene(escena(), "Otra");
    step();
    loadScene(escena());
    step();
    EXPECT_EQ(engine().findObjectsOfType<Advertisements>().size(), 1u);
    EXPECT_EQ(engine().findObjectsOfType<encerrado::AdsManager>().size(), 1u);
    EXPECT_EQ(&envoltorio(), primero);
    EXPECT_TRUE(primero->object().isPersistent());
    EXPECT_EQ(llamadas("initialise"), 3);
    EXPECT_EQ(servicio().events().bannerAdLoaded.handlerCount(), 1u);
    EXPECT_EQ(servicio().events().interstitialAdClosed.handlerCount(), 1u);
    EXPECT_EQ(servicio().events().rewardedVideoAdRewarded.handlerCount(), 1u);

    // A failed banner is asked for once per failure, not once per copy.
    servicio().script().queueLoad(AdUnit::Banner, AdLoadOutcome::fail({3, "scripted"}));
    envoltorio().ShowBanner(Advertisements::BannerPosition::TOP, Advertisements::BannerType::Banner);
    step(3);
    // One failed request and one that fills. With a second set of handlers the single failure
    // would be answered twice and the count would be higher.
    EXPECT_EQ(llamadas("loadBanner"), 2);
}

// A child does not make itself persistent and does not complain about it; its life is that of its
// parent. Instance must still find this one.
TEST_F(Envoltorio, AWrapperUnderAnotherObjectLastsAsPartOfItsParent) {
    loadScene(R"({"objects": [{"name": "Raiz", "children": [{"name": "Anuncios", "components": [{"type": "Advertisements"}]}]}]})");
    EXPECT_FALSE(log().contains("cannot be kept"));
    EXPECT_FALSE(find("Anuncios")->isPersistent());
    EXPECT_EQ(Advertisements::Instance(engine()), find("Anuncios")->getComponent<Advertisements>());
}
