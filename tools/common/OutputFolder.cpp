/*
 * Tracks which files a tool run replaces, using the names listed in the folder's old manifest.
 * Opening must come before the new manifest is written, because that is when the old names are
 * read; the run then records what it writes, and the stale removal deletes the difference.
 */
#include "tools/common/OutputFolder.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace tools {

namespace {

// Every "file" entry anywhere in a manifest.
void collectFiles(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "file" && it->is_string()) out.insert(it->get<std::string>());
            else collectFiles(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) collectFiles(v, out);
    }
}

// Only a plain name of a kind the tools write, never a path leading elsewhere.
bool isOurs(const std::string& name) {
    // `step.wav` passes; `../step.wav`, `sub/a.png`, `.a.png` and `manifest.json` do not, so an
    // odd manifest entry deletes nothing.
    std::filesystem::path p(name);
    if (name.empty() || p.has_parent_path() || p.filename() != p || name.front() == '.') return false;
    std::string ext = p.extension().string();
    return ext == ".wav" || ext == ".png" || ext == ".navmesh" || (ext == ".json" && name != "manifest.json");
}

}  // namespace

bool OutputFolder::open(std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_)) {
        error = "cannot create the folder '" + folder_.string() + "'";
        return false;
    }
    std::ifstream in(manifest());
    if (in) {
        // Parsing without exceptions: a broken manifest leaves `previous_` empty and nothing is
        // removed later.
        nlohmann::json old = nlohmann::json::parse(in, nullptr, false);
        if (!old.is_discarded()) collectFiles(old, previous_);
    }
    return true;
}

void OutputFolder::removeStale() const {
    for (const std::string& name : previous_) {
        if (written_.count(name) || !isOurs(name)) continue;
        std::error_code ec;
        std::filesystem::remove(folder_ / name, ec);
    }
}

}  // namespace tools
