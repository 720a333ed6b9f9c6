/*
 * Runs an engine with the ad service in it and checks what reaches the overlay and which input
 * takes an ad down. Each test asks the service for a banner or a card, queues input, then runs a
 * frame, because the effects are looked for only after engine.runFrame(). Positions come from
 * AdLayout, so the tests follow the layout when it moves. The same fixture runs headless for the
 * last test, where the service must keep its state but draw nothing.
 */
#include <gmock/gmock.h>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/platform/ads/AdEventRecorder.h"

using platform::AdLayout;
using platform::AdUnit;
using platform::PointerEvent;
using platform::vec2;

namespace {

platform::EngineOptions windowed(bool headless) {
    platform::EngineOptions o;
    o.headless = headless;
    return o;
}

bool covers(const platform::OverlayQuad& q, vec2 min, vec2 max) {
    return q.min.x <= min.x && q.min.y <= min.y && q.max.x >= max.x && q.max.y >= max.y;
}

}  // namespace

// A service in an engine that draws (a window, as far as the service can tell).
class AdWindow : public ::testing::Test {
protected:
    // Leaves an interstitial loaded and the recorder empty, so a test can show the ad at once and
    // counts only the events it causes itself. The recorder is attached before initialise() and is
    // therefore cleared after the frame that follows the load.
    explicit AdWindow(bool headless = false) : engine(windowed(headless)) {
        platform::Log::setQuiet(true);
        ads = &engine.addSubsystem<platform::AdService>();
        ads->setViewSize(view);
        recorder.attach(*ads);
        ads->initialise("", {"banner", "interstitial", "rewardedvideo"});
        ads->loadInterstitial();
        frame();
        recorder.clear();
    }
    // Quiet is a static switch of Log, so it has to be put back or it would leak into the tests
    // that run after this one.
    ~AdWindow() override { platform::Log::setQuiet(false); }

    void frame() { engine.runFrame(1.0 / 60); }
    // Only queues the press; nothing reacts to it before the next frame().
    void press(vec2 at, PointerEvent::Phase phase = PointerEvent::Phase::Down) {
        engine.input().queuePointer({0, phase, at});
    }
    const std::vector<platform::OverlayQuad>& top() { return engine.overlay().top(); }
    vec2 closeCentre() const {
        const AdLayout::Rect r = AdLayout::closeControl(view);
        return (r.min + r.max) * 0.5f;
    }

    // Members are built in this order and destroyed in reverse: the capture exists before the
    // engine and outlives it, and the recorder goes while the engine it listens to is still there.
    platform::Log::Capture log;
    const vec2 view{1024, 600};
    platform::Engine engine;
    platform::AdService* ads = nullptr;
    ads_testing::AdEventRecorder recorder;
};

TEST_F(AdWindow, AnAdOnScreenIsAFullWindowCardWithACloseControl) {
    EXPECT_TRUE(top().empty());
    ads->showInterstitial("i");
    frame();
    ASSERT_FALSE(top().empty());
    EXPECT_TRUE(covers(top().front(), {0, 0}, view)) << "the card does not cover the window";
    const AdLayout::Rect close = AdLayout::closeControl(view);
    EXPECT_GE(close.min.x, 0);
    EXPECT_LE(close.max.x, view.x);
    // y grows downwards, so on a view 600 high the control must end above y 300.
    EXPECT_LT(close.max.y, view.y * 0.5f) << "the close control is not at the top";
    // The search skips the first quad because the backdrop covers the whole window, and so the
    // control as well; it would pass this check by itself. The ASSERT above guarantees that
    // begin() + 1 is valid.
    const bool drawn = std::any_of(top().begin() + 1, top().end(),
                                   [&](const platform::OverlayQuad& q) { return covers(q, close.min, close.max); });
    EXPECT_TRUE(drawn) << "no quad draws the close control";

    ads->closeAd();
    frame();
    EXPECT_TRUE(top().empty()) << "the card outlived its close";
}

TEST_F(AdWindow, ThePlayerClosesTheCardWithItsControlOrEscape) {
    struct Case {
        const char* label;
        std::function<void()> act;
        bool closes;
    };
    const Case cases[] = {
        {"pointer down on the control", [this] { press(closeCentre()); }, true},
        {"a finger on the control", [this] {
             // Same press with pointer id 2 instead of 0, so closing must not depend on the first
             // pointer.
             engine.input().queuePointer({2, PointerEvent::Phase::Down, closeCentre()});
         }, true},
        {"escape", [this] {
             engine.input().queueKeyDown("escape");
             engine.input().queueKeyUp("escape");
         }, true},
        {"pointer down on the card", [this] { press(view * 0.5f); }, false},
        {"pointer up on the control", [this] { press(closeCentre(), PointerEvent::Phase::Up); }, false},
        {"another key", [this] {
             engine.input().queueKeyDown("e");
             engine.input().queueKeyUp("e");
         }, false},
    };
    // All cases share one engine, so each round loads a fresh ad and empties the recorder before
    // it shows the card.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ads->loadInterstitial();
        frame();
        recorder.clear();
        ads->showInterstitial("i");
        frame();
        c.act();
        // The input queued by act() is handled in this frame, and the engine must stay suspended
        // exactly as long as the card is up.
        frame();
        EXPECT_EQ(!ads->adOnScreen(), c.closes);
        EXPECT_EQ(engine.suspended(), !c.closes);
        // The closed event is counted one frame after the card went down, which leaves time for
        // its delivery.
        frame();
        EXPECT_EQ(recorder.count("interstitialAdClosed"), c.closes ? 1 : 0);
        // Takes down the card in the cases that did not close it, so the next round starts with a
        // clear screen.
        ads->closeAd();
        frame();
    }
}

TEST_F(AdWindow, APressInTheFrameTheCardCameUpIsLeftToTheGame) {
    // The card is shown from inside the ready event, that is, in the middle of a frame whose input
    // was queued before the card existed.
    auto show = ads->events().interstitialAdReady.subscribe([&] { ads->showInterstitial("i"); });
    ads->loadInterstitial();
    press(closeCentre());  // lands in the frame whose delivery brings the card up
    frame();
    ASSERT_TRUE(ads->adOnScreen());
    // A second frame proves that the early press was dropped for the card and not just handled
    // late.
    frame();
    EXPECT_TRUE(ads->adOnScreen()) << "the card was closed by a press made before it was up";
}

TEST_F(AdWindow, ABannerIsAStripAtTheTopOrTheBottom) {
    struct Case {
        const char* size;
        int position;
        float width;
        bool atTop;
    };
    // On the view of 1024 by 600 the 320 wide banner must span x 352 to 672, and the SMART one the
    // full width. The second round loads its banner without destroying the first, so the front
    // quad must already be the new strip.
    for (const Case& c : {Case{"BANNER", 1, 320, true}, Case{"SMART", 2, 1024, false}}) {
        SCOPED_TRACE(c.size);
        ads->loadBanner(c.size, c.position, "b");
        frame();
        ASSERT_TRUE(ads->bannerOnScreen());
        ASSERT_FALSE(top().empty());
        const platform::OverlayQuad& strip = top().front();
        EXPECT_FLOAT_EQ(strip.max.x - strip.min.x, c.width);
        EXPECT_FLOAT_EQ((strip.min.x + strip.max.x) * 0.5f, view.x * 0.5f) << "not centred";
        if (c.atTop)
            EXPECT_FLOAT_EQ(strip.min.y, 0);
        else
            EXPECT_FLOAT_EQ(strip.max.y, view.y);
        EXPECT_LE(strip.max.y - strip.min.y, 90);
    }
    ads->destroyBanner();
    frame();
    EXPECT_TRUE(top().empty());
}

TEST_F(AdWindow, TheCardIsDrawnOverTheBanner) {
    ads->loadBanner("SMART", 1, "b");
    frame();
    // The count is also the index of the first quad after the banner's own: with n banner quads at
    // 0 to n - 1, the backdrop must be at n. The ASSERT_GT below keeps that index in range.
    const size_t bannerQuads = top().size();
    ads->showInterstitial("i");
    frame();
    ASSERT_GT(top().size(), bannerQuads);
    EXPECT_TRUE(covers(top()[bannerQuads], {0, 0}, view)) << "the card's backdrop is not drawn after the banner";
}

class AdHeadless : public AdWindow {
protected:
    AdHeadless() : AdWindow(true) {}
};

TEST_F(AdHeadless, TheCardIsLogicalOnly) {
    ads->loadBanner("BANNER", 1, "b");
    ads->showInterstitial("i");
    press(closeCentre());
    frame();
    // This press and the escape come a frame after the card went up, so the rule that ignores
    // presses from the card's first frame cannot be why it stays.
    press(closeCentre());
    engine.input().queueKeyDown("escape");
    frame();
    EXPECT_TRUE(top().empty()) << "drew without a window";
    EXPECT_TRUE(ads->adOnScreen()) << "the window's controls closed a logical card";
    EXPECT_TRUE(ads->closeAd());
}
