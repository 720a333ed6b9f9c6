// A fixture for tests that run the program in a window on a virtual display
// (Mesa's software renderer) over an assets folder of their own, and read the
// pixels of its screenshots. Skipped where no display can be started.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "tests/platform/render/VirtualDisplay.h"

namespace render_tests {

struct Rgb {
    int r, g, b;
};

class WindowedRun : public testing::Test {
protected:
    // The scratch folder gets the game's shaders and a one-scene project ("Escena").
    void SetUp() override {
        display_ = std::make_unique<VirtualDisplay>();
        if (!display_->running()) GTEST_SKIP() << "no display: " << display_->problem();
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("encerrado-windowed-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_ / "assets" / "scenes");
        std::filesystem::create_directory_symlink(std::filesystem::path(ENCERRADO_ASSETS_DIR) / "shaders",
                                                  dir_ / "assets" / "shaders");
        write("assets/project.json", R"({ "layers": ["Default"], "tags": ["Untagged"], "scenes": ["Escena"] })");
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative) << text;
    }
    // A plain lit material of one colour ("[r, g, b, a]").
    void writeMaterial(const std::string& name, const std::string& colour) {
        write("assets/materials/" + name + ".json",
              R"({ "shader": "Standard", "colors": { "_Color": )" + colour + " } }");
    }

    // Runs `binary` on the scene with the script (frames of 0.02 s); the
    // program's output lands in log_.
    int run(const char* binary, const std::string& scene, const std::string& script) {
        write("assets/scenes/Escena.json", scene);
        write("script.txt", script);
        const std::string log = (dir_ / "run.log").string();
        const int status = display_->run({binary, "--assets", (dir_ / "assets").string(), "--scene", "Escena",
                                          "--script", (dir_ / "script.txt").string(), "--dt", "0.02"},
                                         log);
        std::ifstream in(log);
        log_.assign(std::istreambuf_iterator<char>(in), {});
        return status;
    }

    static Rgb at(const platform::Image& im, int x, int y) {
        const std::uint8_t* p = im.at(x, y);
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<VirtualDisplay> display_;
    std::filesystem::path dir_;
    std::string log_;
};

}  // namespace render_tests
