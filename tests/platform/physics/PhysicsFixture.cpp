/*
 * Equips physics tests with a component that records the calls it receives, one that drives its
 * object, and a fixture that installs physics. The probe writes text entries into a shared journal
 * and the static readers take those entries apart again, so the text format and the parsing must
 * change together. Nothing here empties the journal: a test that reuses a label must clear it
 * between phases.
 */
#include "tests/platform/physics/PhysicsFixture.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsModule.h"

namespace physics_tests {

using testing_support::journal;

void PhysicsProbe::declare(platform::ClassBuilder<PhysicsProbe>& c) {
    c.field("label", &PhysicsProbe::label)
        .field("disableOtherOnEnter", &PhysicsProbe::disableOtherOnEnter)
        .field("hideOtherOnEnter", &PhysicsProbe::hideOtherOnEnter)
        .field("destroyOtherOnEnter", &PhysicsProbe::destroyOtherOnEnter)
        .field("destroySelfOnEnter", &PhysicsProbe::destroySelfOnEnter);
}

void PhysicsProbe::write(const char* what, const platform::Collider& other) {
    // Label "zona" entered by Caja at step 7 gives "zona.enter(Caja)@7". The readers cut at the
    // first '@', so labels and object names must not contain one.
    journal().push_back(label + "." + what + "(" + other.object().name() + ")@" +
                        std::to_string(engine().time().physicsStepCount()));
}

void PhysicsProbe::onTriggerEnter(platform::Collider& other) {
    // Written before the switches act, while the other object is still there to be named.
    write("enter", other);
    if (disableOtherOnEnter) other.setEnabled(false);
    if (hideOtherOnEnter) other.object().setActive(false);
    if (destroyOtherOnEnter) engine().destroy(other.object());
    if (destroySelfOnEnter) engine().destroy(object());
}
void PhysicsProbe::onTriggerStay(platform::Collider& other) { write("stay", other); }
void PhysicsProbe::onTriggerExit(platform::Collider& other) { write("exit", other); }
void PhysicsProbe::onContactBegin(const platform::Contact& contact) {
    write("contact", *contact.other);
    // The stored contact holds pointers to colliders, so it can be followed only while those
    // objects live.
    contacts.push_back(contact);
}

void Mover::declare(platform::ClassBuilder<Mover>& c) {
    c.field("velocity", &Mover::velocity).field("spin", &Mover::spin);
}

void Mover::onPhysicsStep() {
    const float dt = engine().time().frameTime();
    // Velocity is per second: 3 m/s over a 0.02 s step moves the object 6 cm.
    transform().translate(velocity * dt);
    if (spin != platform::vec3(0)) transform().rotate(spin * dt);
}

PhysicsFixture::PhysicsFixture() {
    platform::installPhysics(engine());
    // Scenes refer to these classes by string, so both are registered before a test body can load
    // one.
    platform::ClassRegistry::global().add<PhysicsProbe>("PhysicsProbe");
    platform::ClassRegistry::global().add<Mover>("Mover");
}

std::uint32_t PhysicsFixture::mask(std::initializer_list<std::string_view> layers) const {
    return const_cast<PhysicsFixture*>(this)->engine().project().layerMask(layers);
}

int PhysicsFixture::layer(std::string_view name) const {
    return const_cast<PhysicsFixture*>(this)->engine().project().layer(name);
}

std::vector<std::string> PhysicsFixture::calls(const std::string& label) {
    std::vector<std::string> out;
    // Without an '@', find gives npos and substr keeps the entire entry.
    for (auto& e : testing_support::entriesOf(label)) out.push_back(e.substr(0, e.find('@')));
    return out;
}

std::vector<int> PhysicsFixture::stepsOf(const std::string& label, const std::string& kind) {
    std::vector<int> out;
    // The dot and the bracket make the match exact: "zona.enter(" does not match entries of a
    // label "zona2".
    const std::string prefix = label + "." + kind + "(";
    for (auto& e : journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(std::stoi(e.substr(e.find('@') + 1)));
    return out;
}

}  // namespace physics_tests
