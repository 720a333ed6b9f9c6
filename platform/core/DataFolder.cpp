/*
 * Decides where saved data goes. path() takes the folder that was set, else the fallback's answer,
 * else a private temporary folder, and file() builds on it. An empty path means that there is
 * nowhere to save, so callers must check for it.
 */
#include "platform/core/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The folder of a run that was given none; removed when the process ends.
std::filesystem::path& privateFolder() {
    static std::filesystem::path f;
    return f;
}

void removePrivateFolder() {
    std::error_code ignored;
    // The error_code form reports failure without throwing, which matters in a handler run at
    // exit.
    if (!privateFolder().empty()) std::filesystem::remove_all(privateFolder(), ignored);
}

// A folder, not a link to one, that is ours alone.
bool isPrivate(const std::filesystem::path& folder) {
    struct stat status {};
    // lstat looks at a link itself rather than its target, so a link fails S_ISDIR. Mode 0700
    // passes; 0750 doesn't, as the group has rights.
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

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

std::filesystem::path DataFolder::temporary() {
    std::filesystem::path& f = privateFolder();
    if (!f.empty() && isPrivate(f)) return f;
    // symlink_status also finds a dangling link. If nothing at all is left at the path, a new
    // folder is made below.
    if (!f.empty() && std::filesystem::exists(std::filesystem::symlink_status(f))) {
        // Replaced by something else, or opened to others: nothing goes there.
        Log::warning("the private data folder '" + f.string() + "' is no longer private; nothing is saved");
        return {};
    }
    // A new name that nobody could have prepared, made with owner-only rights.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    // mkdtemp writes the final name over the X's, so the pattern must be a modifiable string.
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "encerrado-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data()) || !isPrivate(pattern)) {
        Log::warning("no data folder was chosen and no private one can be made under '" + base.string() +
                     "'; nothing is saved");
        return {};
    }
    // A static initialiser runs once, so the handler is registered once even if the folder is made
    // again. privateFolder()'s path was constructed earlier and is therefore still alive when the
    // handler runs.
    static const bool removedAtExit = std::atexit(removePrivateFolder) == 0;
    (void)removedAtExit;
    f = pattern;
    Log::info("no data folder was chosen: this run keeps its data in '" + f.string() + "', removed at exit");
    return f;
}

std::filesystem::path DataFolder::path() {
    std::filesystem::path& f = folder();
    // A non-empty answer is kept in folder() and ends the asking; after an empty one the fallback
    // is asked again on the next call.
    if (f.empty() && fallback()) f = fallback()();
    if (f.empty()) return temporary();
    std::error_code ec;
    std::filesystem::create_directories(f, ec);
    // An error is ignored if the folder is there all the same.
    if (ec && !std::filesystem::is_directory(f, ec)) {
        Log::error("the data folder '" + f.string() + "' cannot be created");
        return {};
    }
    return f;
}

std::filesystem::path DataFolder::file(const std::filesystem::path& name) {
    // "save.json" passes and "a/save.json" doesn't. "." and ".." have no parent path, so they are
    // refused by name.
    if (name.empty() || name.is_absolute() || name.has_parent_path() || name == "." || name == "..") return {};
    const std::filesystem::path base = path();
    // Joining a name to an empty base would give a path relative to the working directory.
    return base.empty() ? base : base / name;
}

}  // namespace platform
