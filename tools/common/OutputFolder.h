#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace tools {

// The folder a tool writes its set of files and their manifest into. Files
// that the previous manifest named and the new set no longer has are removed
// after the new manifest is in place; nothing else in the folder is touched.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Creates the folder when missing and notes what its manifest names now.
    bool open(std::string& error);
    const std::filesystem::path& path() const { return folder_; }
    std::filesystem::path manifest() const { return folder_ / "manifest.json"; }

    // Records a file of the new set.
    void wrote(const std::string& name) { written_.insert(name); }
    // Removes the files of the previous set that the new one dropped.
    void removeStale() const;

private:
    std::filesystem::path folder_;
    std::set<std::string> previous_, written_;
};

}  // namespace tools
