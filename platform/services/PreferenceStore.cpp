/*
 * Keeps the preferences in memory and saves the whole set after each accepted change. The file is
 * read once, on first use, and later lookups are answered from memory. A save fills a temporary
 * file and renames it over the real one, so the earlier file stays whole until the new one is
 * complete. A file found damaged is first moved to a name of its own, so the save does not destroy
 * what could not be read.
 */
#include "platform/services/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// A write may take only part of the text, so the rest is offered again from where it stopped; an
// interrupted call is simply repeated.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename lives in the folder's own data, so the folder is synced for it to outlast a power loss.
// Failure is ignored, as the new file is already in place.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames without replacing what is there: false with EEXIST when it is taken.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors mean that the flag is not supported. Others, EEXIST among them, go
    // back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename: a second link fails on a taken name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

// The folder is known only after load(); without one the path returned is empty.
std::filesystem::path PreferenceStore::file() {
    load();
    return folder_.empty() ? folder_ : folder_ / fileName;
}

void PreferenceStore::load() {
    if (loaded_) return;
    // Set before the work, so a failed load is not repeated and cannot later overwrite values set
    // in this run.
    loaded_ = true;
    folder_ = DataFolder::path();
    if (folder_.empty()) {
        Log::warning("preferences are kept for this run only: there is no data folder");
        return;
    }
    const std::filesystem::path path = folder_ / fileName;
    auto unreadable = [&](const std::string& why) {
        Log::warning("the preferences file '" + path.string() + "' " + why +
                     ": read as empty; the next write keeps it aside");
        values_.clear();
        damaged_ = true;
    };
    // No link is followed and no device or pipe is waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    // A missing file is a normal first run: the store is empty but not damaged, and the next write
    // has nothing to keep aside.
    if (fd < 0 && errno == ENOENT) return;
    if (fd < 0) return unreadable(errno == ELOOP ? "is not a plain file" : "cannot be read");
    std::string text;
    struct stat status {};
    std::string why;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "is not a plain file";
    } else {
        // One byte more than allowed, so that a file too large is seen whatever its size said.
        text.resize(maxFileBytes + 1);
        // A read may return less than asked, so it goes on to the end of the file or until the
        // buffer is full. A full buffer is one byte over the limit, and PreferenceFile::read then
        // refuses it.
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = "cannot be read";
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    if (!why.empty()) return unreadable(why);

    PreferenceFile::Contents contents = PreferenceFile::read(text);
    if (!contents.readable) return unreadable(contents.problem);
    values_ = std::move(contents.values);
    if (contents.leftOut > 0) {
        damaged_ = true;
        Log::warning("the preferences file '" + path.string() + "' has entries that cannot be read (" +
                     std::to_string(contents.leftOut) + " of them; " + contents.problem +
                     "): they are left out, the others kept; the next write keeps the file aside");
    }
}

bool PreferenceStore::hasKey(std::string_view key) {
    // A key that is not plain cannot be in the store, so the answer needs no load.
    if (!isPlainKey(key)) return false;
    load();
    return values_.find(key) != values_.end();
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) {
    if (!isPlainKey(key)) return defaultValue;
    load();
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool PreferenceStore::setInt(std::string_view key, int value) {
    if (!isPlainKey(key)) {
        std::string shown(key.substr(0, maxKeyLength));
        for (char& ch : shown)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
        Log::warning("preference key '" + shown +
                     "' is not plain (1 to 64 letters, digits, _ - .): not stored");
        return false;
    }
    load();
    auto it = values_.find(key);
    // The limit holds back new keys only; a full store still accepts new values for those it has.
    if (it == values_.end() && values_.size() >= maxKeys) {
        Log::warning("the preference store is full (" + std::to_string(maxKeys) + " keys): '" + std::string(key) +
                     "' not stored");
        return false;
    }
    // Memory changes before the save, so false from write() means the value holds for this run but
    // may not be on disk. Without a data folder that is the result for each key stored.
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    return write();
}

bool PreferenceStore::keepDamagedAside(const std::filesystem::path& path) {
    // The names tried are ".damaged", ".damaged-2" and so on. A taken name leads to the next; when
    // all are taken the result is false, and write() gives up with the damaged file still in
    // place.
    for (int i = 1; i <= maxDamagedCopies; ++i) {
        std::filesystem::path aside = path;
        aside += i == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(i);
        if (renameNoReplace(path, aside)) {
            Log::warning("the damaged preferences file is kept as '" + aside.string() + "'");
            damaged_ = false;
            return true;
        }
        if (errno == ENOENT) {  // gone meanwhile: nothing left to keep
            damaged_ = false;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool PreferenceStore::write() {
    if (folder_.empty()) return false;
    const std::string text = PreferenceFile::write(values_);
    const std::filesystem::path path = folder_ / fileName;
    // A name of this writer's own: two writers never share a temporary file.
    std::string temporary = (folder_ / (std::string(fileName) + ".tmp-XXXXXX")).string();
    bool created = false;
    auto failed = [&](const char* what) {
        // Taken first, since the unlink and the logging below may change errno.
        const int error = errno;
        if (created) ::unlink(temporary.c_str());
        Log::warning(std::string("the preferences could not be saved (") + what + ": " + std::strerror(error) +
                     "); the earlier file is kept");
        return false;
    };
    // mkostemp writes the chosen name into `temporary` itself, which `failed` and the rename then
    // use.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return failed("creating the temporary file");
    created = true;
    // The data must reach the disk before the rename; otherwise a crash could leave the real name
    // on an empty or partial file.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) return failed("writing the temporary file");
    // Done only once the new text is complete, so an earlier failure leaves the damaged file under
    // its own name.
    if (damaged_ && !keepDamagedAside(path)) return failed("keeping the damaged file aside");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return failed("replacing the file");
    syncFolder(folder_);
    return true;
}

}  // namespace platform
