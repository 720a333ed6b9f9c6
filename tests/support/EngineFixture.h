#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "tests/support/TestComponents.h"

namespace testing_support {

// A headless engine over the game's own project data, with the test
// components registered and the log captured (and kept off the terminal).
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    platform::Engine& engine() { return *engine_; }
    const platform::Log::Capture& log() const { return log_; }

    // A scene written in the test; fails the test on any load error.
    void loadScene(const std::string& json, const std::string& name = "Prueba");
    void loadSceneFile(const std::string& assetsRelativePath, const std::string& name = "Prueba");
    // The load's errors; the test expects some.
    std::vector<std::string> sceneErrors(const std::string& json);

    // Frames of a chosen length.
    void step(int frames = 1, double dt = 0.02);
    // Frames of `dt` until `seconds` of game time have passed.
    void stepSeconds(double seconds, double dt = 0.02);
    void pressKey(const std::string& key);

    // Any object with this name, active or not.
    platform::SceneObject* find(const std::string& name);
    template <class T>
    T* component(const std::string& objectName) {
        platform::SceneObject* o = find(objectName);
        return o ? o->getComponent<T>() : nullptr;
    }

    static std::string assetsDir();
    // The small assets folder of the tests (tests/data/assets), with its own project.
    void useTestAssets();

private:
    platform::Log::Capture log_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
