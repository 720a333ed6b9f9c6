#pragma once

#include <filesystem>
#include <functional>

namespace platform {

// The game's persistent data folder (save files, preferences, the photo).
// The program sets it at start from --data-dir, the environment or the
// system's preference path; it is created on first use.
class DataFolder {
public:
    static void set(std::filesystem::path folder);
    // Asked once, on first use, when no folder was set (the services module
    // gives the system's preference path); an empty answer or none means the
    // run's private temporary folder.
    static void setFallback(std::function<std::filesystem::path()> fallback);
    // Empty when it cannot be created.
    static std::filesystem::path path();
    // A file name inside the folder; refuses names that would leave it.
    static std::filesystem::path file(const std::filesystem::path& name);

private:
    // The private folder of a run that was given none: a new folder under
    // the system's temporary folder with owner-only rights, made on first use
    // (never a shared or predictable name) and removed at exit. Empty, so
    // that nothing is saved, when it cannot be made or is no longer private.
    static std::filesystem::path temporary();
    static std::filesystem::path& folder();
    static std::function<std::filesystem::path()>& fallback();
};

}  // namespace platform
