#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace testing_support {

// Every hook a Probe gets, in order, as "label.hook".
std::vector<std::string>& journal();
// Entries of the journal that start with `label.`
std::vector<std::string> entriesOf(const std::string& label);

// Writes each hook it gets into the journal; scene data names it "Probe".
class Probe : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Probe>& c);

    std::string label = "probe";
    bool destroyObjectOnCreate = false;
    bool hideObjectOnCreate = false;
    int frames = 0;
    int physicsSteps = 0;
    int lateFrames = 0;
    int calls = 0;
    int lastArgument = -1;
    platform::Ref<platform::SceneObject> other;

    void mark() { ++calls; journal().push_back(label + ".mark"); }
    void markWith(int value) {
        ++calls;
        lastArgument = value;
        journal().push_back(label + ".markWith(" + std::to_string(value) + ")");
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstRun() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;
};

void registerTestComponents();

}  // namespace testing_support
