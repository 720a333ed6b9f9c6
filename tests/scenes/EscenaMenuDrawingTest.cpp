// The main menu drawn by the program itself, as `./run` opens it (the
// start-up scene, then the menu), in a window on a virtual display. Skipped
// where no display can be started.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "tests/platform/render/VirtualDisplay.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb at(const platform::Image& im, int x, int y) {
    const std::uint8_t* p = im.at(x, y);
    return {p[0], p[1], p[2]};
}

class MenuDrawing : public testing::Test {
protected:
    void SetUp() override {
        display_ = std::make_unique<render_tests::VirtualDisplay>();
        if (!display_->running()) GTEST_SKIP() << "no display: " << display_->problem();
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("encerrado-menu-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_ / "datos");
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    // Runs the game from its start with the script; its output lands in log_.
    std::shared_ptr<platform::Image> shoot(double at) {
        const auto shot = dir_ / "menu.png";
        std::ofstream(dir_ / "script.txt") << at << " screenshot " << shot.string() << "\n" << at + 0.1 << " quit\n";
        const std::string log = (dir_ / "run.log").string();
        const int status = display_->run({ENCERRADO_BINARY, "--assets", ENCERRADO_ASSETS_DIR, "--data-dir",
                                          (dir_ / "datos").string(), "--seed", "1", "--script",
                                          (dir_ / "script.txt").string(), "--dt", "0.02"},
                                         log);
        std::ifstream in(log);
        log_.assign(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(status, 0) << log_;
        std::string error;
        auto image = platform::Image::load(shot, error);
        EXPECT_TRUE(image) << error << "\n" << log_;
        return image;
    }

    std::unique_ptr<render_tests::VirtualDisplay> display_;
    std::filesystem::path dir_;
    std::string log_;
};

// Pixels of a box (fractions of the picture) that pass a test.
template <class Test>
double share(const platform::Image& im, double x0, double y0, double x1, double y1, Test test) {
    long hits = 0, all = 0;
    for (int y = static_cast<int>(y0 * im.height()); y < static_cast<int>(y1 * im.height()); ++y)
        for (int x = static_cast<int>(x0 * im.width()); x < static_cast<int>(x1 * im.width()); ++x, ++all)
            hits += test(at(im, x, y));
    return all ? static_cast<double>(hits) / static_cast<double>(all) : 0;
}

TEST_F(MenuDrawing, ThePictureOfTheGamesStartIsTheMenu) {
    auto menu = shoot(1.0);
    ASSERT_TRUE(menu);
    EXPECT_EQ(log_.find("warning"), std::string::npos) << log_;
    const auto lit = [](Rgb p) { return p.r + p.g + p.b > 24; };
    const auto red = [](Rgb p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; };
    const auto pale = [](Rgb p) { return p.r > 180 && p.g > 170 && p.b > 160; };
    const auto panel = [](Rgb p) { return p.r > p.b + 8 && p.r + p.g + p.b > 60 && p.r + p.g + p.b < 200; };

    // Not black: the menu's dark backdrop covers the whole window.
    EXPECT_GT(share(*menu, 0, 0, 1, 1, lit), 0.95);
    // The red title across the top, above the buttons.
    EXPECT_GT(share(*menu, 0.3, 0.1, 0.7, 0.22, red), 0.1);
    EXPECT_EQ(share(*menu, 0, 0.3, 1, 0.9, red), 0) << "nothing else is red above the language buttons";
    // The column of buttons in the middle: their panels with pale labels.
    for (double y : {0.5, 0.633, 0.767}) {
        SCOPED_TRACE(y);
        EXPECT_GT(share(*menu, 0.39, y - 0.04, 0.61, y + 0.04, panel), 0.5);
        EXPECT_GT(share(*menu, 0.45, y - 0.03, 0.55, y + 0.03, pale), 0.03);
    }
    // Nothing but the backdrop at its sides.
    EXPECT_EQ(share(*menu, 0, 0.3, 0.3, 0.85, pale), 0);
}

}  // namespace
