#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// Files of the content tools are written under a temporary name of their own
// (unique to the process) and renamed over the target, so that two builds
// writing the same folder at once never leave a half file.
class AtomicFile {
public:
    // A name next to `target` that no other process writing `target` uses.
    static std::filesystem::path temporaryFor(const std::filesystem::path& target);

    static bool write(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes, std::string& error);
    static bool write(const std::filesystem::path& target, const std::string& text, std::string& error);
    // Renames a finished temporary over `target`; the temporary is removed on failure.
    static bool commit(const std::filesystem::path& temporary, const std::filesystem::path& target, std::string& error);
};

}  // namespace tools
