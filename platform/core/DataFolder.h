#pragma once

#include <filesystem>

namespace platform {

// The game's persistent data folder (save files, preferences, the photo).
// The program sets it at start from --data-dir, the environment or the
// system's preference path; it is created on first use.
class DataFolder {
public:
    static void set(std::filesystem::path folder);
    // Empty when it cannot be created.
    static std::filesystem::path path();
    // A file name inside the folder; refuses names that would leave it.
    static std::filesystem::path file(const std::filesystem::path& name);

private:
    static std::filesystem::path& folder();
};

}  // namespace platform
