/*
 * Gives each test its own headless engine plus short ways to load scenes, run frames, queue keys
 * and look up objects. The constructor sets up what the whole process shares (settings folder,
 * quiet log, test components, empty journal) before it builds the engine and hands it the project.
 * Only step() and stepSeconds() run frames. Load errors become test failures, except in
 * sceneErrors(), which returns them.
 */
#include "tests/support/EngineFixture.h"

#include <cstdlib>

#include "platform/core/DataFolder.h"
#include "platform/core/JsonFile.h"

#include <unistd.h>

namespace testing_support {

std::string EngineFixture::assetsDir() {
    // A variable that is set but empty counts as unset and falls back to the compiled-in folder.
    if (const char* env = std::getenv("ENCERRADO_ASSETS"); env && *env) return env;
    return ENCERRADO_ASSETS_DIR;
}

EngineFixture::EngineFixture() {
    // Saved settings of one test process never meet another's.
    static const bool dataFolderSet = [] {
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("encerrado-tests-" + std::to_string(::getpid()));
        platform::DataFolder::set(folder);
        // Registered after `folder` is constructed, so at exit it runs before `folder` is
        // destroyed and can still read it.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)dataFolderSet;
    platform::Log::setQuiet(true);
    registerTestComponents();
    // The journal outlives a fixture, so entries of an earlier test would otherwise show up in
    // this one.
    journal().clear();
    platform::EngineOptions options;
    options.assets = assetsDir();
    options.headless = true;
    engine_ = std::make_unique<platform::Engine>(options);
    std::vector<std::string> errors;
    auto project = platform::Project::load(std::filesystem::path(assetsDir()) / "project.json", errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    if (project) engine_->setProject(std::move(*project));
}

EngineFixture::~EngineFixture() {
    // Destroyed here, not with the members, so that the engine goes while the log is still quiet.
    engine_.reset();
    platform::Log::setQuiet(false);
}

void EngineFixture::useTestAssets() {
    const std::filesystem::path dir = std::filesystem::path(ENCERRADO_TEST_DATA) / "assets";
    // The root moves even if the project then fails to load; the engine keeps its former project
    // in that case.
    engine_->assets().setRoot(dir);
    std::vector<std::string> errors;
    auto project = platform::Project::load(dir / "project.json", errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    if (project) engine_->setProject(std::move(*project));
}

void EngineFixture::loadScene(const std::string& json, const std::string& name) {
    std::vector<std::string> errors;
    auto data = platform::JsonFile::parse(json, "(test scene)", errors);
    // ASSERT_TRUE leaves only this function: the calling test runs on after a failure.
    ASSERT_TRUE(data) << (errors.empty() ? "" : errors.front());
    const bool ok = engine_->scenes().loadDataNow(*data, name);
    for (auto& e : engine_->scenes().lastErrors()) ADD_FAILURE() << e;
    ASSERT_TRUE(ok);
}

void EngineFixture::loadSceneFile(const std::string& path, const std::string& name) {
    const bool ok = engine_->scenes().loadFileNow(path, name);
    for (auto& e : engine_->scenes().lastErrors()) ADD_FAILURE() << e;
    ASSERT_TRUE(ok);
}

std::vector<std::string> EngineFixture::sceneErrors(const std::string& json) {
    std::vector<std::string> errors;
    auto data = platform::JsonFile::parse(json, "(test scene)", errors);
    // Text that does not parse never reaches the scene manager, so these are the parser's errors.
    if (!data) return errors;
    engine_->scenes().loadDataNow(*data, "Prueba");
    return engine_->scenes().lastErrors();
}

void EngineFixture::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine_->runFrame(dt);
}

void EngineFixture::stepSeconds(double seconds, double dt) {
    const std::int64_t end = engine_->time().ticks() + platform::GameTime::toTicks(seconds);
    // Compares whole ticks, and the last frame may overshoot. If each frame adds its full dt, 0.05
    // seconds at 0.02 takes three frames: 0.04 falls short, 0.06 passes.
    while (engine_->time().ticks() < end) {
        engine_->runFrame(dt);
        // Game time stands still under an advertisement: fail, not hang.
        if (engine_->suspended()) {
            ADD_FAILURE() << "an advertisement covers the game: its time stands still";
            return;
        }
    }
}

void EngineFixture::pressKey(const std::string& key) {
    engine_->input().queueKeyDown(key);
    engine_->input().queueKeyUp(key);
}

platform::SceneObject* EngineFixture::find(const std::string& name) {
    platform::SceneObject* found = nullptr;
    engine_->forEachObject(
        [&](platform::SceneObject& o) {
            // The walk does not stop at a match, so `!found` keeps the first of several objects
            // sharing a name.
            if (!found && o.name() == name) found = &o;
        },
        true);
    return found;
}

}  // namespace testing_support
