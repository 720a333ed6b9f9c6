#pragma once

#include <string>
#include <vector>

#include "platform/ui/DragHandler.h"
#include "platform/ui/InterfaceModule.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/PointerDownHandler.h"
#include "tests/support/EngineFixture.h"

namespace interface_tests {

// Writes "label.down" into the journal when a press reaches it.
class PressProbe : public platform::Component, public platform::ui::PointerDownHandler {
public:
    static void declare(platform::ClassBuilder<PressProbe>& c);
    std::string label = "press";
    // Hides this object when pressed, to show that later handlers are checked.
    bool hideOnPress = false;
    void onPointerDown(const platform::PointerEvent& event) override;
};

// Writes "label.start/drag/end <id> <x>" as it follows a pointer.
class DragProbe : public platform::Component, public platform::ui::DragHandler {
public:
    static void declare(platform::ClassBuilder<DragProbe>& c);
    std::string label = "drag";
    void onDragStart(const platform::PointerEvent& event) override;
    void onDrag(const platform::PointerEvent& event) override;
    void onDragEnd(const platform::PointerEvent& event) override;
};

// Methods that interface events bind to by name; each call goes to the journal.
class Receiver : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Receiver>& c);
    std::string label = "receiver";
    void pressed();
    void chose(int index);
    void slid(float value);
    void switched(bool on);
    void ended(std::string text);
};

// A headless engine with the interface installed and a 1280x720 screen.
class InterfaceFixture : public testing_support::EngineFixture {
protected:
    InterfaceFixture();

    platform::ui::InterfaceSystem& ui() { return *engine().subsystem<platform::ui::InterfaceSystem>(); }
    void pointer(platform::PointerEvent::Phase phase, platform::vec2 at, int id = 0);
    // A pointer down and up in one frame, like a tap.
    void tap(platform::vec2 at, int id = 0);
    // A scripted press on a named object, and the frame that delivers it.
    void press(const std::string& objectName);
    platform::ui::Rect rectOf(const std::string& objectName);
    std::vector<std::string> journalSince(size_t start) const;
};

}  // namespace interface_tests
