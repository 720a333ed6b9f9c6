/*
 * Gives the interface tests a running engine, ways to press on it, and components that record what
 * reached them. Input helpers queue pointer events or press an object by name, a frame delivers
 * them, and the probes and the receiver then append lines to one shared journal that the tests
 * read back. Pointer events queued here have no effect until the engine steps, and the component
 * names must be registered before a scene that uses them is loaded.
 */
#include "tests/platform/ui/InterfaceFixture.h"

#include <cmath>

#include "tests/support/TestComponents.h"

namespace interface_tests {

using testing_support::journal;

namespace {
// Rounding to a whole pixel keeps float noise out of the journal, so 99.9999 and 100 both read
// "100".
std::string number(float x) { return std::to_string(static_cast<int>(std::lround(x))); }
}  // namespace

void PressProbe::declare(platform::ClassBuilder<PressProbe>& c) {
    c.field("label", &PressProbe::label).field("hideOnPress", &PressProbe::hideOnPress);
}
void PressProbe::onPointerDown(const platform::PointerEvent&) {
    journal().push_back(label + ".down");
    // The entry is written before the object is hidden, so the press that hides it is still on
    // record.
    if (hideOnPress) object().setActive(false);
}

void DragProbe::declare(platform::ClassBuilder<DragProbe>& c) { c.field("label", &DragProbe::label); }
void DragProbe::onDragStart(const platform::PointerEvent& e) {
    journal().push_back(label + ".start " + std::to_string(e.id) + " " + number(e.position.x));
}
void DragProbe::onDrag(const platform::PointerEvent& e) {
    journal().push_back(label + ".drag " + std::to_string(e.id) + " " + number(e.position.x));
}
void DragProbe::onDragEnd(const platform::PointerEvent& e) {
    journal().push_back(label + ".end " + std::to_string(e.id) + " " + number(e.position.x));
}

// These strings are what scenes use as "method". The parameter types decide which arguments a
// binding accepts, so changing either one changes which scenes load.
void Receiver::declare(platform::ClassBuilder<Receiver>& c) {
    c.field("label", &Receiver::label)
        .method("pressed", &Receiver::pressed)
        .method("chose", &Receiver::chose)
        .method("slid", &Receiver::slid)
        .method("switched", &Receiver::switched)
        .method("ended", &Receiver::ended);
}
void Receiver::pressed() { journal().push_back(label + ".pressed"); }
void Receiver::chose(int index) { journal().push_back(label + ".chose " + std::to_string(index)); }
// std::to_string always prints six decimals, hence "0.250000" in the expectations.
void Receiver::slid(float value) { journal().push_back(label + ".slid " + std::to_string(value)); }
void Receiver::switched(bool on) { journal().push_back(label + ".switched " + (on ? "on" : "off")); }
void Receiver::ended(std::string text) { journal().push_back(label + ".ended '" + text + "'"); }

InterfaceFixture::InterfaceFixture() {
    platform::installInterface(engine());
    auto& classes = platform::ClassRegistry::global();
    // A new fixture is built for each test while the registry is global, so the same names are
    // added again every time.
    classes.add<PressProbe>("PressProbe");
    classes.add<DragProbe>("DragProbe");
    classes.add<Receiver>("Receiver");
}

void InterfaceFixture::pointer(platform::PointerEvent::Phase phase, platform::vec2 at, int id) {
    engine().input().queuePointer({id, phase, at});
}

void InterfaceFixture::tap(platform::vec2 at, int id) {
    pointer(platform::PointerEvent::Phase::Down, at, id);
    pointer(platform::PointerEvent::Phase::Up, at, id);
}

void InterfaceFixture::press(const std::string& objectName) {
    platform::SceneObject* o = find(objectName);
    // ASSERT leaves this helper, not the test that called it, which goes on after the failure.
    ASSERT_NE(o, nullptr) << objectName;
    std::string problem;
    ASSERT_TRUE(ui().press(*o, problem)) << problem;
    step();
}

platform::ui::Rect InterfaceFixture::rectOf(const std::string& objectName) {
    platform::SceneObject* o = find(objectName);
    // A function that returns a value cannot use ASSERT, so a missing object is reported and gives
    // an empty rectangle.
    EXPECT_NE(o, nullptr) << objectName;
    return o ? platform::ui::InterfaceSystem::screenRectOf(*o) : platform::ui::Rect{};
}

std::vector<std::string> InterfaceFixture::journalSince(size_t start) const {
    const auto& all = journal();
    // A start past the end is cut to the journal's size and gives an empty list.
    return {all.begin() + static_cast<long>(std::min(start, all.size())), all.end()};
}

}  // namespace interface_tests
