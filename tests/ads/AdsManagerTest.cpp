// The advertising policy: its interval, ghost mode and its notice, the
// rewarded path and the banner component, against the stand-in ad service.
#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/Advertisements.h"
#include "ads/AvisoGhostModeAd.h"
#include "ads/BannerController.h"
#include "interface/localisation/ManagerIdioma.h"
#include "platform/ui/Text.h"
#include "tests/ads/AnunciosPrueba.h"

using encerrado::Advertisements;
using encerrado::AdsManager;
using encerrado::AvisoGhostModeAd;
using platform::AdLoadOutcome;
using platform::AdUnit;

namespace {

// The notice as the game's HUD holds it: its text hidden until a notice runs.
const char* aviso = R"({"name": "Aviso", "components": [{"type": "AvisoGhostModeAd", "texto": "Texto"}],
   "children": [{"name": "Texto", "active": false, "components": [{"type": "UiRect"}, {"type": "Text"}]}]})";

// Fixture for the policy together with its wrapper and service. The accessors read the loaded
// scene or the policy's static instance, so a test loads a scene before it uses them.
class Politica : public pruebas_anuncios::AnunciosPrueba {
protected:
    // conAviso puts the notice in the scene, and mas adds further objects as JSON. Load outcomes
    // and stored preferences that should affect the start must be set before this call, because
    // loading already asks for the first interstitial.
    void cargar(bool conAviso = true, const std::string& mas = "") {
        std::string otros = conAviso ? aviso : "";
        // Both pieces go into one JSON list, so the comma is added only when the notice comes
        // first: cargar(false, x) passes x alone, cargar(true, x) passes the notice, a comma and
        // x.
        if (!mas.empty()) otros += (otros.empty() ? "" : ", ") + mas;
        loadScene(escena("", true, otros));
        step();  // the first interstitial arrives, if it fills
    }
    AdsManager& politica() { return *AdsManager::instance; }
    int anuncios() { return preferencias().getInt(AdsManager::adAmountKey); }
    // Needs the notice in the scene, which is why Fantasma tests conAviso before each call.
    bool avisoVisible() { return find("Texto")->activeSelf(); }
    platform::ui::Text& texto() { return *component<platform::ui::Text>("Texto"); }
};

// One call of the policy at a game time, counted from the first.
struct Llamada {
    // Seconds. Calls must be listed in rising order and at least 0.1 s apart, since the test
    // advances by the difference after a 0.1 s pause.
    double en;
    void (AdsManager::*metodo)();
};

// Shown and counted are kept apart because they can differ: ShowAd with nothing ready shows 0 and
// counts 1.
struct CasoIntervalo {
    const char* etiqueta;
    bool llena;  // whether interstitials fill
    std::vector<Llamada> llamadas;
    int mostrados;
    int contados;  // "adAmount"
};
// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const CasoIntervalo& caso, std::ostream* os) { *os << caso.etiqueta; }

class Intervalo : public Politica, public ::testing::WithParamInterface<CasoIntervalo> {};

TEST_P(Intervalo, ShowsAndCountsAsThePolicySays) {
    const CasoIntervalo& caso = GetParam();
    // Set before the scene loads, so that the very first load already follows the case.
    servicio().script().setLoads(AdUnit::Interstitial, caso.llena ? AdLoadOutcome::fill() : AdLoadOutcome::never());
    cargar();
    const double inicio = engine().time().now();
    for (const Llamada& l : caso.llamadas) {
        // Advances only by what is left until the call. After a call at 0 the clock stands near
        // 0.1, so a call at 39 waits about 38.9 s and the pauses do not add up.
        avanzar(inicio + l.en - engine().time().now());
        (politica().*l.metodo)();
        avanzar(0.1);  // the advertisement comes up and is closed
    }
    EXPECT_EQ(mostrados(), caso.mostrados);
    // The calls are counted as well as the advertisements, so a show request made with nothing
    // ready would be caught.
    EXPECT_EQ(llamadas("showInterstitial"), caso.mostrados);
    EXPECT_EQ(anuncios(), caso.contados);
}

// Checks obey the 40 s interval while ShowAd passes over it but still restarts it. In the last
// case ShowAd at 0 blocks the check at 30 and lets the one at 41 through, giving 2. In the resume
// case the check at 2 is blocked, so 2 of the 3 calls show. The labels become test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, Intervalo,
    ::testing::Values(
        CasoIntervalo{"first_check_at_once_then_40_s_apart", true,
                      {{0, &AdsManager::CheckAd}, {39, &AdsManager::CheckAd}, {40, &AdsManager::CheckAd}}, 2, 2},
        CasoIntervalo{"check_with_nothing_ready_leaves_the_interval_and_the_count", false,
                      {{0, &AdsManager::CheckAd}, {1, &AdsManager::CheckAd}}, 0, 0},
        CasoIntervalo{"show_ignores_the_interval_and_check_honours_it", true,
                      {{0, &AdsManager::ShowAd}, {41, &AdsManager::CheckAd}, {42, &AdsManager::ShowAd}}, 3, 3},
        CasoIntervalo{"resume_shows_one_second_after_another", true,
                      {{0, &AdsManager::CheckAd}, {1, &AdsManager::ShowAd}, {2, &AdsManager::CheckAd}}, 2, 2},
        CasoIntervalo{"resume_counts_even_when_nothing_is_ready", false, {{0, &AdsManager::ShowAd}}, 0, 1},
        CasoIntervalo{"back_to_the_menu_outside_ghost_mode_only_shows", true, {{0, &AdsManager::OnBackToMenu}}, 1, 1},
        CasoIntervalo{"a_shown_ad_restarts_the_check_interval", true,
                      {{0, &AdsManager::ShowAd}, {30, &AdsManager::CheckAd}, {41, &AdsManager::CheckAd}}, 2, 2}),
    [](const auto& caso) { return std::string(caso.param.etiqueta); });

// A check that finds nothing keeps the next one due at once, whereas ShowAd moves the time on by
// 40 s even though nothing was shown. No frame passes between the last two lines, so the sum can
// be compared with the clock directly.
TEST_F(Politica, CheckWithNothingReadyLeavesTheIntervalUnchanged) {
    servicio().script().setLoads(AdUnit::Interstitial, AdLoadOutcome::never());
    cargar();
    politica().CheckAd();
    EXPECT_EQ(politica().nextAdTime, 0.0);
    politica().ShowAd();
    EXPECT_DOUBLE_EQ(politica().nextAdTime, engine().time().now() + 40);
}

// Ghost mode, against fills and failures: when the notice comes and the
// advertisement is asked for, counted from the start.
struct CasoFantasma {
    const char* etiqueta;
    bool llena;
    bool conAviso;
    // Seconds after the start at which ghost mode is stopped; empty lets it run until hasta.
    std::optional<double> detenerEn;
    double hasta;
    std::vector<double> avisos;   // game times a notice came
    // Lists only advertisements that came up. One that was ready but failed to show is missing
    // here and yet included in contados.
    std::vector<double> pedidos;  // game times an advertisement was shown
    int contados;
    // The service's next interstitial loads and shows, before its default.
    std::vector<AdLoadOutcome> cargas;
    // Used up in order; once the list is empty, shows succeed.
    std::vector<platform::AdShowOutcome> muestras;
};
void PrintTo(const CasoFantasma& caso, std::ostream* os) { *os << caso.etiqueta; }

class Fantasma : public Politica, public ::testing::WithParamInterface<CasoFantasma> {};

// Samples the scene every 0.02 s and records changes: the notice going from hidden to visible, and
// the number of shown advertisements moving. Times are rounded to whole seconds, so a notice first
// seen at 145.02 is recorded as 145 and the lists can be compared exactly.
TEST_P(Fantasma, NoticeFiveSecondsBeforeEachAdvertisementEvery150Seconds) {
    const CasoFantasma& caso = GetParam();
    servicio().script().setLoads(AdUnit::Interstitial, caso.llena ? AdLoadOutcome::fill() : AdLoadOutcome::never());
    // Queued before the scene loads, because the first request made there takes the first outcome.
    for (const AdLoadOutcome& o : caso.cargas) servicio().script().queueLoad(AdUnit::Interstitial, o);
    for (const platform::AdShowOutcome& o : caso.muestras) servicio().script().queueShow(AdUnit::Interstitial, o);
    cargar(caso.conAviso);
    const double inicio = engine().time().now();
    politica().OnStartGhostMode();
    EXPECT_EQ(politica().ghostModeLoops(), 1);
    std::vector<double> avisos, pedidos;
    bool visible = false;
    int mostradosAntes = mostrados();
    while (engine().time().now() - inicio < caso.hasta) {
        // The loop count keeps the stop to a single call: it falls to 0 with the first one,
        // although the time condition stays true for the rest of the run.
        if (caso.detenerEn && engine().time().now() - inicio >= *caso.detenerEn && politica().ghostModeLoops() > 0)
            politica().OnStopGhostModeAds();
        avanzar(0.02);
        const double t = engine().time().now() - inicio;
        // The notice stays up for many samples, so it is recorded only when the previous sample
        // found it hidden. Without that each notice would fill the list with repeated times.
        if (caso.conAviso && avisoVisible() && !visible) avisos.push_back(std::round(t));
        if (caso.conAviso) visible = avisoVisible();
        if (mostrados() != mostradosAntes) pedidos.push_back(std::round(t));
        mostradosAntes = mostrados();
    }
    EXPECT_EQ(avisos, caso.avisos);
    EXPECT_EQ(pedidos, caso.pedidos);
    EXPECT_EQ(anuncios(), caso.contados);
}

// Each cycle lasts 150 s with its notice 5 s before the end, so 310 s covers notices at 145 and
// 295 and advertisements at 150 and 300. Stopping at 147 falls between the two: the notice has
// come, nothing is shown and nothing is counted. With six failed loads the reload at 180 s fills,
// which is too late for 150 and in time for 300. Unlike ShowAd, a cycle that finds nothing ready
// does not count.
INSTANTIATE_TEST_SUITE_P(
    Casos, Fantasma,
    ::testing::Values(
        CasoFantasma{"fills", true, true, std::nullopt, 310, {145, 295}, {150, 300}, 2, {}, {}},
        CasoFantasma{"never_fills_the_notice_still_comes", false, true, std::nullopt, 310, {145, 295}, {}, 0, {}, {}},
        CasoFantasma{"stopped_between_notice_and_advertisement", true, true, 147, 310, {145}, {}, 0, {}, {}},
        CasoFantasma{"stopped_before_the_first_notice", true, true, 100, 200, {}, {}, 0, {}, {}},
        CasoFantasma{"without_a_notice_in_the_scene", true, false, std::nullopt, 160, {}, {150}, 1, {}, {}},
        // The wrapper reloads 30 s after a failure: the fourth reload, at 120 s, is in time.
        CasoFantasma{"the_first_loads_fail_and_a_reload_fills_in_time",
                     true,
                     true,
                     std::nullopt,
                     160,
                     {145},
                     {150},
                     1,
                     std::vector<AdLoadOutcome>(4, AdLoadOutcome::never()),
                     {}},
        // Loads at 0, 30 ... 150 s fail: nothing is ready at 150 s, and the
        // skipped advertisement waits for the next cycle.
        CasoFantasma{"nothing_ready_when_due_waits_a_whole_cycle",
                     true,
                     true,
                     std::nullopt,
                     310,
                     {145, 295},
                     {300},
                     1,
                     std::vector<AdLoadOutcome>(6, AdLoadOutcome::never()),
                     {}},
        // A ready advertisement that fails to show is still counted; the
        // wrapper loads another 30 s later for the next cycle.
        CasoFantasma{"a_failed_show_counts_and_the_next_cycle_shows",
                     true,
                     true,
                     std::nullopt,
                     310,
                     {145, 295},
                     {300},
                     2,
                     {},
                     {platform::AdShowOutcome::failed({509, "the player left"})}}),
    [](const auto& caso) { return std::string(caso.param.etiqueta); });

// The check comes about 30 s after the advertisement at 150 s, so it is still inside the 40 s
// interval. Had ghost mode left the interval alone, this first check would have been due and shown
// a second one.
TEST_F(Politica, AGhostModeAdvertisementRestartsTheCheckInterval) {
    cargar();
    politica().OnStartGhostMode();
    avanzar(150.1);
    ASSERT_EQ(mostrados(), 1);
    avanzar(30);
    politica().CheckAd();  // an hour lost
    avanzar(0.1);
    EXPECT_EQ(mostrados(), 1);
    EXPECT_EQ(anuncios(), 1);
}

// A second start adds a loop instead of replacing the first, and one stop clears them all. Both
// loops fall due at 150 s, but only one advertisement is counted.
TEST_F(Politica, TwoStartsRunTwoLoopsAndOneStopEndsBoth) {
    cargar();
    politica().OnStartGhostMode();
    politica().OnStartGhostMode();
    EXPECT_EQ(politica().ghostModeLoops(), 2);
    avanzar(151);
    EXPECT_EQ(anuncios(), 1) << "the second loop finds the first one's advertisement on screen";
    EXPECT_EQ(politica().ghostModeLoops(), 2);
    politica().OnStopGhostModeAds();
    EXPECT_EQ(politica().ghostModeLoops(), 0);
    // Long enough for two more cycles, so a loop that outlived the stop would raise the count.
    avanzar(300);
    EXPECT_EQ(anuncios(), 1);
    politica().OnStopGhostModeAds();  // nothing runs: no effect
    EXPECT_EQ(politica().ghostModeLoops(), 0);
}

// The single advertisement comes from the return to the menu, 10 s in and long before the first
// cycle ends. The 300 s that follow would bring more if the loop were still running.
TEST_F(Politica, BackToTheMenuStopsGhostModeAndShows) {
    cargar();
    politica().OnStartGhostMode();
    avanzar(10);
    politica().OnBackToMenu();
    avanzar(0.1);
    EXPECT_EQ(politica().ghostModeLoops(), 0);
    EXPECT_EQ(mostrados(), 1);
    avanzar(300);
    EXPECT_EQ(anuncios(), 1);
}

// The times add up across the load: 100 + 45.1 is just past the notice at 145 s, and 5 more is
// just past the advertisement at 150 s. A timer restarted by the new scene would have reached only
// about 50 s and shown neither.
TEST_F(Politica, TheGhostModeTimerGoesOnAcrossSceneLoads) {
    cargar();
    politica().OnStartGhostMode();
    avanzar(100);
    loadScene(escena("", true, aviso), "Juego");  // the game scene: its copies go, its notice stays
    avanzar(45.1);
    EXPECT_TRUE(avisoVisible());
    avanzar(5);
    EXPECT_EQ(mostrados(), 1);
}

// With no stored choice the policy writes 1, accepted. Nothing is sent for it, since at the start
// the wrapper passes on only a refusal. The three initialise calls are one for each ad unit.
TEST_F(Politica, CreatedFirstItStoresConsentAsAcceptedAndStartsTheWrapperWithoutSendingIt) {
    cargar();
    EXPECT_EQ(preferencias().getInt(Advertisements::userConsentKey), 1);
    EXPECT_EQ(llamadas("setConsent"), 0);
    EXPECT_EQ(llamadas("initialise"), 3);
    EXPECT_TRUE(servicio().started(AdUnit::Banner));
    EXPECT_TRUE(servicio().started(AdUnit::RewardedVideo));
    EXPECT_TRUE(politica().object().isPersistent());
}

// The stored 2 must survive the policy's default of accepted. Being the first call in the log
// shows that the refusal reaches the service before any unit starts.
TEST_F(Politica, AStoredRefusalIsKeptAndSentAtTheStart) {
    preferencias().setInt(Advertisements::userConsentKey, 2);
    cargar();
    EXPECT_EQ(preferencias().getInt(Advertisements::userConsentKey), 2);
    ASSERT_EQ(llamadas("setConsent"), 1);
    EXPECT_EQ(servicio().consent(), false);
    EXPECT_EQ(servicio().callLog().calls().front().text(), "setConsent(false)");
}

// The count follows the request and not the result, so it rises to 1 although the service is never
// asked to show.
TEST_F(Politica, RewardedVideosAreCountedEvenWhenNoneIsAvailable) {
    servicio().script().setLoads(AdUnit::RewardedVideo, AdLoadOutcome::never());
    cargar();
    EXPECT_FALSE(politica().isRewardedAdReady());
    politica().ShowRewardedAd();
    EXPECT_EQ(llamadas("showRewardedVideo"), 0);
    EXPECT_EQ(preferencias().getInt(AdsManager::rewardedAdAmountKey), 1);
}

// Closing the video must not count it a second time, and the interstitial counter stays at 0
// because the two are stored under separate keys.
TEST_F(Politica, ARewardedVideoIsShownWhenAvailableAndGrantsNothing) {
    cargar();
    ASSERT_TRUE(politica().isRewardedAdReady());
    politica().ShowRewardedAd();
    EXPECT_EQ(llamadas("showRewardedVideo"), 1);
    servicio().closeAd();
    step();
    EXPECT_EQ(preferencias().getInt(AdsManager::rewardedAdAmountKey), 1);
    EXPECT_EQ(anuncios(), 0);
}

// Adding one to INT_MAX would overflow a signed int, which is undefined in C++, so the counter has
// to stay where it is.
TEST_F(Politica, TheCounterStopsAtItsLargestNumber) {
    preferencias().setInt(AdsManager::adAmountKey, INT_MAX);
    cargar();
    politica().ShowAd();
    EXPECT_EQ(anuncios(), INT_MAX);
}

// The call sets its flag and does nothing else; the second call checks that repeating it changes
// nothing.
TEST_F(Politica, TheStartUpAdvertisementShowsNothing) {
    cargar();
    politica().ShowStartUpAd();
    politica().ShowStartUpAd();
    EXPECT_TRUE(politica().startUpAdShown);
    EXPECT_EQ(llamadas("showInterstitial"), 0);
    EXPECT_EQ(anuncios(), 0);
}

// Only ShowAd counts here: CheckAd finds no advertisement ready and leaves the number at 1. The
// empty call log shows that the policy does not reach the service by itself.
TEST_F(Politica, WithoutAWrapperTheCallsCountAndAreOtherwiseSkipped) {
    loadScene(R"({"objects": [{"name": "Politica", "components": [{"type": "AdsManager"}]}]})");
    EXPECT_EQ(log().count("there is no Advertisements"), 1);
    AdsManager::instance->ShowAd();
    AdsManager::instance->CheckAd();
    EXPECT_FALSE(AdsManager::instance->isAdReady());
    EXPECT_EQ(anuncios(), 1);
    EXPECT_EQ(servicio().callLog().calls().size(), 0u);
}

// The notice -------------------------------------------------------------------

struct CasoIdioma {
    const char* etiqueta;
    // Otherwise the index given to EstablecerIdioma: 0 is English and 1 Spanish.
    int idioma;  // -1: no language manager
    const char* texto;
};
void PrintTo(const CasoIdioma& caso, std::ostream* os) { *os << caso.etiqueta; }

class IdiomaDelAviso : public Politica, public ::testing::WithParamInterface<CasoIdioma> {};

TEST_P(IdiomaDelAviso, FollowsTheLanguageInForce) {
    const int idioma = GetParam().idioma;
    // The manager joins the scene only for a real index, and its static pointer is used only in
    // that case. The language is set before Activar, so the notice finds it in force.
    cargar(true, idioma < 0 ? "" : R"({"name": "Idioma", "components": [{"type": "ManagerIdioma"}]})");
    if (idioma >= 0) encerrado::ManagerIdioma::managerIdioma->EstablecerIdioma(idioma);
    component<AvisoGhostModeAd>("Aviso")->Activar();
    EXPECT_EQ(texto().text, GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, IdiomaDelAviso,
    ::testing::Values(
        CasoIdioma{"no_manager", -1, "When playing ghost mode, you will be shown an ad in 5 seconds."},
        CasoIdioma{"english", 0, "When playing ghost mode, you will be shown an ad in 5 seconds."},
        CasoIdioma{"spanish", 1, "Al jugar en modo fantasma, se te mostrará un anuncio en 5 segundos."}),
    [](const auto& caso) { return std::string(caso.param.etiqueta); });

// Follows the text frame by frame through three phases: alpha rises to at least 0.9, stays there
// for one second, then falls until the text hides at 0.1.
TEST_F(Politica, TheNoticeFadesInToWhiteHoldsASecondAndFadesOutBeforeItHides) {
    cargar();
    EXPECT_FALSE(avisoVisible());
    component<AvisoGhostModeAd>("Aviso")->Activar();
    ASSERT_TRUE(avisoVisible());
    // The first step ran inside the call, with this frame's time.
    EXPECT_LT(texto().color.a, 0.05f);
    // Red equals alpha while the text fades in, because both grow from 0 towards 1 together.
    EXPECT_EQ(texto().color.r, texto().color.a);
    // Negative until the first frame with alpha at 0.9 or more, and then the time of that frame.
    // It also tells the loop which phase it is in.
    double alcanzado = -1;
    // A frame can step past 0.9, so the hold is compared with the alpha actually reached and not
    // with 0.9 itself.
    float alfaAlcanzado = 0;
    float anterior = texto().color.a;
    // The limit of 20 s of game time ends the loop if the notice never hides; the visibility check
    // after it then fails.
    while (avisoVisible() && engine().time().now() < 20) {
        step();
        const float a = texto().color.a;
        if (alcanzado < 0 && a >= 0.9f) {
            alcanzado = engine().time().now();
            alfaAlcanzado = a;
            EXPECT_FLOAT_EQ(texto().color.r, texto().color.a) << "black to white as it grows";
        }
        // Checked only on the way up, where alpha may never drop from one frame to the next.
        if (alcanzado < 0) {
            EXPECT_GE(a, anterior);
        }
        if (alcanzado >= 0 && engine().time().now() <= alcanzado + 1.0) {
            EXPECT_FLOAT_EQ(a, alfaAlcanzado);
            EXPECT_TRUE(avisoVisible()) << "shown through the hold";
        }
        anterior = a;
    }
    // Still -1 if alpha never got to 0.9, in which case the hold was not checked at all.
    ASSERT_GT(alcanzado, 0);
    EXPECT_FALSE(avisoVisible());
    EXPECT_LE(texto().color.a, 0.1f);
    // Together with the line before, this puts the last alpha between 0.05 and 0.1: a fade that
    // ran on to zero before hiding would fail.
    EXPECT_GT(texto().color.a, 0.05f) << "hidden as soon as it falls to 0.1";
    // On the way up red and alpha were equal. Here red is near 1 while alpha is at most 0.1, so
    // the text does not darken as it goes.
    EXPECT_GT(texto().color.r, 0.95f) << "faded out as white";
}

// The component names no text object. The problem is reported once, and the test then passes if
// Activar simply returns.
TEST_F(Politica, TheNoticeWithoutItsTextIsReportedAndDoesNothing) {
    loadScene(R"({"objects": [{"name": "Aviso", "components": [{"type": "AvisoGhostModeAd"}]}]})");
    EXPECT_EQ(log().count("no text for the notice"), 1);
    component<AvisoGhostModeAd>("Aviso")->Activar();
}

// The banner component ---------------------------------------------------------

TEST_F(Politica, TheBannerComponentAsksForATopBannerWhileEnabled) {
    // Loaded disabled, so that the first request comes from the loop below and both rounds start
    // alike.
    cargar(false, R"({"name": "Banner", "components": [{"type": "BannerController", "enabled": false}]})");
    auto* banner = component<encerrado::BannerController>("Banner");
    for (int i = 0; i < 2; ++i) {
        banner->setEnabled(true);
        step();
        EXPECT_TRUE(servicio().bannerOnScreen());
        EXPECT_TRUE(Advertisements::Instance(engine())->IsBannerOnScreen());
        banner->setEnabled(false);
        // Checked without a step: disabling removes the banner at once, while showing it takes a
        // frame for the load to arrive.
        EXPECT_FALSE(servicio().bannerOnScreen());
        step();
    }
    const auto pedidos = servicio().callLog().named("loadBanner");
    ASSERT_EQ(pedidos.size(), 2u);
    for (const auto& p : pedidos) EXPECT_EQ(p.text(), "loadBanner(BANNER, 1, )");
    // Two rounds with two calls each: one before the new banner is loaded and one when the
    // component is disabled, 2 x 2 = 4.
    EXPECT_EQ(llamadas("destroyBanner"), 4) << "each request replaces, each disable hides";
}

}  // namespace
