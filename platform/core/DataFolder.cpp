#include "platform/core/DataFolder.h"

#include <system_error>

#include "platform/core/Log.h"

namespace platform {

std::filesystem::path& DataFolder::folder() {
    static std::filesystem::path f;
    return f;
}

std::function<std::filesystem::path()>& DataFolder::fallback() {
    static std::function<std::filesystem::path()> f;
    return f;
}

void DataFolder::set(std::filesystem::path f) { folder() = std::move(f); }

void DataFolder::setFallback(std::function<std::filesystem::path()> f) { fallback() = std::move(f); }

std::filesystem::path DataFolder::path() {
    std::filesystem::path& f = folder();
    if (f.empty() && fallback()) f = fallback()();
    if (f.empty()) f = std::filesystem::temp_directory_path() / "encerrado-data";
    std::error_code ec;
    std::filesystem::create_directories(f, ec);
    if (ec && !std::filesystem::is_directory(f, ec)) {
        Log::error("the data folder '" + f.string() + "' cannot be created");
        return {};
    }
    return f;
}

std::filesystem::path DataFolder::file(const std::filesystem::path& name) {
    if (name.empty() || name.is_absolute() || name.has_parent_path() || name == "." || name == "..") return {};
    const std::filesystem::path base = path();
    return base.empty() ? base : base / name;
}

}  // namespace platform
