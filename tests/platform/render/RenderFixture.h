#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace render_tests {

// A headless engine with the renderer installed, and a scratch assets
// folder (with the game's shaders) where a test writes material, mesh and
// picture files.
class RenderFixture : public testing_support::EngineFixture {
protected:
    RenderFixture();
    ~RenderFixture() override;

    platform::Renderer& renderer() { return *engine().subsystem<platform::Renderer>(); }
    // Writes a file under the scratch assets folder.
    void writeAsset(const std::string& relative, const std::string& text);
    void writePicture(const std::string& relative, int width, int height);
    const std::filesystem::path& scratch() const { return scratch_; }

private:
    std::filesystem::path scratch_;
};

}  // namespace render_tests
