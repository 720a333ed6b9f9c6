#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Subsystem.h"

namespace platform {

// What the game asks of the application around it: open a web address,
// share a text, quit, and hear when the application is paused (focus lost,
// window minimised, an advertisement over the game) and resumed.
//
// Without a window (headless runs) addresses and shared texts are recorded
// and nothing leaves the program; with one, an address goes to the system's
// opener (SDL, never a shell) and a shared text to the clipboard.
class Application : public Subsystem {
public:
    explicit Application(Engine& engine);

    // Only http and https addresses of printable ASCII are opened; any other
    // is refused with a warning. False when refused or when the opener failed.
    bool openAddress(std::string_view address);
    // The clipboard on a desktop, with an information line on the log.
    void shareText(std::string_view text);
    void quit();

    // The listener is called with true on a pause and false on the resume,
    // and dropped once its owner's token is gone (a component's aliveToken()).
    void onPause(const std::shared_ptr<bool>& ownerAlive, std::function<void(bool paused)> listener);
    // Called by the window and the advertisement service. Repeating the
    // state in force (focus lost, then minimised) tells nobody again.
    void notifyPause(bool paused);
    bool paused() const { return paused_; }

    // Every address opened and text shared, in order.
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }
    const std::vector<std::string>& sharedTexts() const { return sharedTexts_; }

    static bool isWebAddress(std::string_view address);

private:
    struct Listener {
        std::weak_ptr<bool> alive;
        std::function<void(bool)> call;
    };

    void deliver(bool paused);

    bool headless_;
    bool paused_ = false;
    bool wanted_ = false;
    bool dispatching_ = false;
    std::vector<Listener> listeners_;
    std::vector<std::string> openedAddresses_;
    std::vector<std::string> sharedTexts_;
};

}  // namespace platform
