#include "platform/services/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

static_assert(PreferenceStore::maxKeys * (PreferenceStore::maxKeyLength + 24) < PreferenceStore::maxFileBytes);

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

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool PreferenceStore::isPlainKey(std::string_view key) {
    if (key.empty() || key.size() > maxKeyLength) return false;
    for (char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

std::filesystem::path PreferenceStore::file() {
    load();
    return folder_.empty() ? folder_ : folder_ / fileName;
}

void PreferenceStore::load() {
    if (loaded_) return;
    loaded_ = true;
    folder_ = DataFolder::path();
    if (folder_.empty()) {
        Log::warning("preferences are kept for this run only: there is no data folder");
        return;
    }
    const std::filesystem::path path = folder_ / fileName;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;
    auto damaged = [&](const std::string& why) {
        Log::warning("the preferences file '" + path.string() + "' " + why + ": read as empty");
        values_.clear();
    };
    if (status.type() != std::filesystem::file_type::regular) return damaged("is not a plain file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return damaged("cannot be read");
    if (size > maxFileBytes) return damaged("is larger than " + std::to_string(maxFileBytes) + " bytes");

    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) return damaged("cannot be read");

    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) return damaged("is damaged");
    if (data.size() > maxKeys) return damaged("holds too many keys");
    for (const auto& [key, value] : data.items()) {
        if (!isPlainKey(key)) return damaged("holds a key that is not plain");
        if (!value.is_number_integer()) return damaged("holds a value that is not an integer");
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                       : (value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX))
            return damaged("holds a value out of range");
        values_[key] = static_cast<int>(value.get<std::int64_t>());
    }
}

bool PreferenceStore::hasKey(std::string_view key) {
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
    if (it == values_.end() && values_.size() >= maxKeys) {
        Log::warning("the preference store is full (" + std::to_string(maxKeys) + " keys): '" + std::string(key) +
                     "' not stored");
        return false;
    }
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    return write();
}

bool PreferenceStore::write() {
    if (folder_.empty()) return false;
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : values_) data[key] = value;
    const std::string text = data.dump(1) + "\n";

    const std::filesystem::path path = folder_ / fileName;
    const std::filesystem::path temporary = folder_ / (std::string(fileName) + ".tmp");
    auto failed = [&](const char* what) {
        Log::warning(std::string("the preferences could not be saved (") + what + ": " + std::strerror(errno) +
                     "); the earlier file is kept");
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    // A temporary file left by an interrupted write is not trusted, not even its kind.
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return failed("creating the temporary file");
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) return failed("writing the temporary file");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return failed("replacing the file");
    syncFolder(folder_);
    return true;
}

}  // namespace platform
