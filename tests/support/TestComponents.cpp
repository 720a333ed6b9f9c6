/*
 * Records what the engine does to a Probe, in one journal shared by the whole process, so that
 * tests can check the order of hooks across objects. Entries carry the probe's label, which
 * entriesOf() uses to pick out one probe's share.
 */
#include "tests/support/TestComponents.h"

#include "platform/core/Engine.h"

namespace testing_support {

std::vector<std::string>& journal() {
    static std::vector<std::string> list;
    return list;
}

std::vector<std::string> entriesOf(const std::string& label) {
    std::vector<std::string> out;
    // The dot is part of the match, and only at the start: "a" takes "a.create" but not
    // "ab.create".
    for (auto& e : journal())
        if (e.rfind(label + ".", 0) == 0) out.push_back(e);
    return out;
}

void Probe::declare(platform::ClassBuilder<Probe>& c) {
    c.field("label", &Probe::label)
        .field("destroyObjectOnCreate", &Probe::destroyObjectOnCreate)
        .field("hideObjectOnCreate", &Probe::hideObjectOnCreate)
        .field("other", &Probe::other)
        .method("mark", &Probe::mark)
        .method("markWith", &Probe::markWith);
}

void Probe::onCreate() {
    // Written before the object is destroyed or hidden, so "create" precedes whatever entries
    // those calls cause.
    journal().push_back(label + ".create");
    if (destroyObjectOnCreate) engine().destroy(object());
    if (hideObjectOnCreate) object().setActive(false);
}
void Probe::onEnable() { journal().push_back(label + ".enable"); }
void Probe::onDisable() { journal().push_back(label + ".disable"); }
void Probe::onFirstRun() { journal().push_back(label + ".firstRun"); }
void Probe::onFrame() {
    ++frames;
    journal().push_back(label + ".frame");
}
// Late frames and physics steps are only counted and leave no journal entry.
void Probe::onLateFrame() { ++lateFrames; }
void Probe::onPhysicsStep() { ++physicsSteps; }
void Probe::onDestroy() { journal().push_back(label + ".destroy"); }

void registerTestComponents() { platform::ClassRegistry::global().add<Probe>("Probe"); }

}  // namespace testing_support
