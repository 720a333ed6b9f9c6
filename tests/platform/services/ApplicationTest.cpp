/*
 * Checks the application service: opening web addresses, sharing text, quitting, and telling
 * subscribers about pause and resume. The fixture installs the services and registers a listener
 * component, which scenes then create by name. Each listener subscribes when it is created and
 * keeps what it hears, so a test drives notifyPause() and reads the lists afterwards. The last
 * tests deal with lifetime and order: subscribers that are gone, and a notice sent from within
 * another.
 */
#include "platform/services/Application.h"
#include "platform/services/ServicesModule.h"
#include "tests/support/EngineFixture.h"

using platform::Application;

namespace {

// Hears the pause notification while it lives.
class PauseListener : public platform::Component {
public:
    static void declare(platform::ClassBuilder<PauseListener>&) {}
    std::vector<bool> heard;

protected:
    void onCreate() override {
        // The callback holds a bare this, so it may run only while the component lives. The alive
        // token passed with it is what lets the service tell.
        engine().subsystem<Application>()->onPause(aliveToken(), [this](bool paused) { heard.push_back(paused); });
    }
};

class ApplicationTest : public testing_support::EngineFixture {
protected:
    // Both steps must come before a scene is loaded: listeners look up the service in onCreate,
    // and the scene text names the type by the string registered here.
    ApplicationTest() {
        platform::installServices(engine());
        platform::ClassRegistry::global().add<PauseListener>("PauseListener");
    }
    Application& app() { return *engine().subsystem<Application>(); }
};

}  // namespace

TEST_F(ApplicationTest, OnlyWebAddressesAreOpenedAndEachIsRecorded) {
    // The scheme may be in capitals, and the addresses must be recorded exactly as given, in this
    // order.
    const std::vector<std::string> opened = {"https://example.com/store?id=1", "http://example.com",
                                             "HTTPS://EXAMPLE.COM/privacy#top"};
    for (const auto& a : opened) EXPECT_TRUE(app().openAddress(a)) << a;
    // The refused ones cover other schemes, a missing scheme or host, a leading or inner space,
    // control bytes (newline and 0x7f), bytes outside ASCII, too great a length, and a scheme that
    // merely begins like https.
    const std::vector<std::string> refused = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "mailto:someone@example.com",
        "example.com",
        "http://",
        "https:///path",
        "https://?q",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\nrm -rf",
        "https://example.com/\x7f",
        "https://example.com/ni\xc3\xb1o",
        "https://example.com/" + std::string(3000, 'a'),
        "httpsx://example.com",
    };
    for (const auto& a : refused) {
        // Cut to 60 characters so that the address of over 3000 does not fill the test output.
        SCOPED_TRACE(a.substr(0, 60));
        EXPECT_FALSE(app().openAddress(a));
    }
    EXPECT_EQ(app().openedAddresses(), opened);
    // Exactly one log line for each refusal, the empty address included.
    EXPECT_EQ(log().count("is not an http or https address"), static_cast<int>(refused.size()));
    // Refused text cannot break a log line.
    for (const auto& line : log().lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
}

TEST_F(ApplicationTest, SharingATextRecordsItAndWritesALogLine) {
    app().shareText("https://example.com/store");
    app().shareText("second");
    EXPECT_EQ(app().sharedTexts(), (std::vector<std::string>{"https://example.com/store", "second"}));
    EXPECT_TRUE(log().contains("shared: https://example.com/store"));
    EXPECT_EQ(log().lines().back().level, platform::Log::Level::Info);
}

TEST_F(ApplicationTest, QuitAsksTheEngineToStop) {
    EXPECT_FALSE(engine().quitRequested());
    app().quit();
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ApplicationTest, PauseAndResumeReachEverySubscriberOnceEach) {
    loadScene(R"({"objects": [{"name": "A", "components": [{"type": "PauseListener"}]},
                              {"name": "B", "components": [{"type": "PauseListener"}]}]})");
    app().notifyPause(true);   // focus lost
    app().notifyPause(true);   // then minimised: no second notice
    EXPECT_TRUE(app().paused());
    app().notifyPause(false);
    app().notifyPause(false);
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        // Four calls, two notices: only a change of state is passed on.
        EXPECT_EQ(component<PauseListener>(name)->heard, (std::vector<bool>{true, false}));
    }
}

TEST_F(ApplicationTest, AGoneSubscriberIsNotCalled) {
    loadScene(R"({"objects": [{"name": "A", "components": [{"type": "PauseListener"}]},
                              {"name": "B", "components": [{"type": "PauseListener"}]}]})");
    engine().destroy(*find("A"));
    // The step lets the destruction take effect before the notice goes out.
    step();
    app().notifyPause(true);
    EXPECT_EQ(component<PauseListener>("B")->heard, std::vector<bool>{true});
    // A scene load frees B too.
    loadScene(R"({"objects": []})");
    // No listener is left, yet the state must still change. A callback kept for A or B would run
    // on a freed component here.
    app().notifyPause(false);
    EXPECT_FALSE(app().paused());
}

// The first subscriber asks for a resume while the second has not yet heard of the pause. Sent at
// once, the resume would reach the second before the pause and leave it paused for good; so it has
// to wait until the round is over.
TEST_F(ApplicationTest, AResumeAskedDuringThePauseNoticeComesAfterIt) {
    std::vector<std::string> heard;
    // Plays the part of a component's alive token: a shared flag that is true while the owner
    // lives.
    auto owner = std::make_shared<bool>(true);
    app().onPause(owner, [&](bool paused) {
        heard.push_back(std::string("first ") + (paused ? "paused" : "resumed"));
        if (paused) app().notifyPause(false);
    });
    app().onPause(owner, [&](bool paused) { heard.push_back(std::string("second ") + (paused ? "paused" : "resumed")); });
    app().notifyPause(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first paused", "second paused", "first resumed", "second resumed"}));
    EXPECT_FALSE(app().paused());
    *owner = false;
    // The flag is false but the pointer still exists, so the service must look at the value.
    // Nobody hears this pause and the count stays at four.
    app().notifyPause(true);
    EXPECT_EQ(heard.size(), 4u);
}
