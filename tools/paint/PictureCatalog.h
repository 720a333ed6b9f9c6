#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Image.h"
#include "tools/paint/Canvas.h"

namespace tools::paint {

// Every HUD and menu picture the tools paint, with its size. Pictures that a
// component holds as an ordered array belong to a named set (the field), at
// their index.
class PictureCatalog {
public:
    using Painter = void (*)(Canvas& canvas);

    struct Entry {
        std::string name;  // also the file's stem
        int width = 128, height = 128;
        platform::Color matte{1, 1, 1, 0};
        Painter paint = nullptr;
        std::string use;
        std::string set;  // empty when the picture belongs to no set
        int index = 0;
    };

    static const std::vector<Entry>& entries();
    static const Entry* find(std::string_view name);
    static std::string fileName(const Entry& entry) { return entry.name + ".png"; }

    static platform::Image render(const Entry& entry);
    // Writes every picture and `manifest.json` into `folder` (created if missing).
    static bool writeAll(const std::filesystem::path& folder, std::string& error);
};

}  // namespace tools::paint
