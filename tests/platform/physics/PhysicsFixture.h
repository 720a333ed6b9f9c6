#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "tests/support/EngineFixture.h"

namespace physics_tests {

// Writes every trigger and contact call it gets into the journal, as
// "label.enter(Other)@step", and can change the world from inside them.
class PhysicsProbe : public platform::Component {
public:
    static void declare(platform::ClassBuilder<PhysicsProbe>& c);

    std::string label = "probe";
    bool disableOtherOnEnter = false;
    bool hideOtherOnEnter = false;
    bool destroyOtherOnEnter = false;
    bool destroySelfOnEnter = false;
    std::vector<platform::Contact> contacts;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void onContactBegin(const platform::Contact& contact) override;

private:
    void write(const char* what, const platform::Collider& other);
};

// Moves its object at a steady velocity, in world space, every physics step.
class Mover : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Mover>& c);
    platform::vec3 velocity{0};
    platform::vec3 spin{0};  // degrees per second about the local axes

protected:
    void onPhysicsStep() override;
};

class PhysicsFixture : public testing_support::EngineFixture {
public:
    // The journal entries of one probe, without their step stamps.
    static std::vector<std::string> calls(const std::string& label);
    // The steps at which one probe got one kind of call ("enter", "stay"...).
    static std::vector<int> stepsOf(const std::string& label, const std::string& kind);

protected:
    PhysicsFixture();

    platform::PhysicsWorld& world() { return *platform::PhysicsWorld::of(engine()); }
    std::uint32_t mask(std::initializer_list<std::string_view> layers) const;
    int layer(std::string_view name) const;
};

}  // namespace physics_tests
