/*
 * Hands the game's requests on to SDL and the engine, and tells subscribers when the application
 * pauses or resumes. An address is checked, recorded and then opened; a shared text is recorded
 * and then put on the clipboard; a headless run stops after the record. Pause changes come in as a
 * wanted state, and a loop delivers rounds to the listeners until the state told to them matches
 * it.
 */
#include "platform/services/Application.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr std::size_t maxAddressLength = 2048;

// Outside text in a log line, with control characters shown as '?' so that it
// cannot break the line or forge another.
std::string printable(std::string_view text, std::size_t limit) {
    std::string out(text.substr(0, limit));
    for (char& ch : out)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
    return out;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

Application::Application(Engine& engine) : Subsystem(engine), headless_(engine.options().headless) {}

bool Application::isWebAddress(std::string_view address) {
    if (address.size() > maxAddressLength) return false;
    std::string_view rest;
    if (startsWithIgnoringCase(address, "https://")) rest = address.substr(8);
    else if (startsWithIgnoringCase(address, "http://")) rest = address.substr(7);
    else return false;
    // A host must follow the scheme.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    // Bytes 0x21 to 0x7e pass. A zero byte is refused too, so the C string given to SDL later is
    // the whole address.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

bool Application::openAddress(std::string_view address) {
    if (!isWebAddress(address)) {
        Log::warning("not opened: '" + printable(address, 200) + "' is not an http or https address");
        return false;
    }
    const std::string a(address);
    openedAddresses_.push_back(a);
    if (headless_) return true;
    if (SDL_OpenURL(a.c_str()) != 0) {
        Log::warning("the address " + a + " could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::shareText(std::string_view text) {
    // The copy ends in a zero byte, which SDL needs and a string_view does not promise.
    const std::string t(text);
    sharedTexts_.push_back(t);
    if (headless_) {
        Log::info("shared: " + printable(t, t.size()));
        return;
    }
    if (SDL_SetClipboardText(t.c_str()) != 0) {
        Log::warning(std::string("the clipboard cannot be written: ") + SDL_GetError());
        return;
    }
    Log::info("copied to the clipboard: " + printable(t, t.size()));
}

void Application::quit() { engine().requestQuit(); }

void Application::onPause(const std::shared_ptr<bool>& ownerAlive, std::function<void(bool paused)> listener) {
    // An empty function is turned away here because calling it during a round would throw.
    if (!ownerAlive || !listener) return;
    listeners_.push_back({ownerAlive, std::move(listener)});
}

void Application::notifyPause(bool paused) {
    wanted_ = paused;
    // A change asked by a listener is told once this round is through.
    if (dispatching_) return;
    dispatching_ = true;
    // If a listener calls notifyPause(false) during the round for true, only `wanted_` changes.
    // The others still hear true, then a second round tells them all false. If `wanted_` is back
    // at true before the round ends, no second round follows.
    while (paused_ != wanted_) {
        paused_ = wanted_;
        deliver(paused_);
    }
    dispatching_ = false;
}

void Application::deliver(bool paused) {
    // A listener may subscribe others or drop its owner: call a copy, and
    // check each owner right before its call.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        auto alive = l.alive.lock();
        if (alive && *alive) l.call(paused);
    }
    // This works on the member list, not the copy, so listeners added during the round stay and
    // first hear the next change.
    std::erase_if(listeners_, [](const Listener& l) {
        auto alive = l.alive.lock();
        return !alive || !*alive;
    });
}

}  // namespace platform
