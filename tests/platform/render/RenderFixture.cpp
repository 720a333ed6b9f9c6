/*
 * Each test gets its own randomly named folder as the asset root, filled by the write helpers and
 * removed with the fixture. Files must be written before the scene or asset that names them is
 * loaded.
 */
#include "tests/platform/render/RenderFixture.h"

#include <fstream>
#include <random>

#include "platform/render/RenderModule.h"

namespace render_tests {

RenderFixture::RenderFixture() {
    platform::installRender(engine());
    std::random_device seed;
    scratch_ = std::filesystem::temp_directory_path() / ("encerrado-render-" + std::to_string(seed()));
    std::filesystem::create_directories(scratch_);
    engine().assets().setRoot(scratch_);
}

RenderFixture::~RenderFixture() {
    std::error_code ec;
    // The error code overload does not throw on a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(scratch_, ec);
}

void RenderFixture::writeAsset(const std::string& relative, const std::string& text) {
    const auto file = scratch_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void RenderFixture::writePicture(const std::string& relative, int width, int height) {
    const auto file = scratch_ / relative;
    std::filesystem::create_directories(file.parent_path());
    platform::Image image(width, height, 4);
    std::string error;
    // A failure here ends only this helper, not the calling test.
    ASSERT_TRUE(image.writePng(file, error)) << error;
}

}  // namespace render_tests
