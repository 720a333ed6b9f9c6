#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Image.h"
#include "platform/ui/Font.h"

namespace tools::floorplan {

// Text written straight onto a finished picture, in one TrueType face.
class Lettering {
public:
    enum class Align { Left, Centre };

    // False with `error` set when the face can't be read.
    bool load(const std::filesystem::path& fontFile, std::string& error);

    // Width in pixels of the UTF-8 text at a pixel size.
    float measure(std::string_view text, float size) const;
    // The text with its baseline at `pen.y`, starting at `pen.x` or centred on it.
    void write(platform::Image& image, glm::vec2 pen, std::string_view text, float size, const platform::Color& colour,
               Align align = Align::Left) const;

private:
    platform::ui::Font font_;
};

}  // namespace tools::floorplan
