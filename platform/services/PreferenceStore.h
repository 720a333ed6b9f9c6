#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Subsystem.h"
#include "platform/services/PreferenceFile.h"

namespace platform {

// Integer values by key, kept in one file of the data folder and read on
// first use. Every change writes the whole file again: a temporary file of
// the writer's own in the same folder, flushed to the disk, then renamed over
// the old one, so that a crash mid-write leaves the old values.
//
// A damaged file keeps its good entries (with a warning); a file that cannot
// be read at all reads as an empty store. Either way the damaged file is not
// lost: the next write first moves it aside, to "preferences.json.damaged"
// (or ".damaged-2" and on, never over an earlier one).
//
// Keys are 1 to 64 letters, digits, '_', '-' or '.'; any other key stores
// nothing and reads as missing.
class PreferenceStore : public Subsystem {
public:
    static constexpr const char* fileName = "preferences.json";
    static constexpr std::size_t maxFileBytes = PreferenceFile::maxFileBytes;
    static constexpr std::size_t maxKeyLength = PreferenceFile::maxKeyLength;
    static constexpr std::size_t maxKeys = PreferenceFile::maxKeys;
    // Names tried for a damaged file, ".damaged" then ".damaged-2" and on.
    static constexpr int maxDamagedCopies = 10;

    explicit PreferenceStore(Engine& engine) : Subsystem(engine) {}

    bool hasKey(std::string_view key);
    int getInt(std::string_view key, int defaultValue = 0);
    // False, with a warning, when the key is not plain, the store is full or
    // the file cannot be written (the value is then kept for this run only).
    bool setInt(std::string_view key, int value);

    static bool isPlainKey(std::string_view key) { return PreferenceFile::isPlainKey(key); }
    // Where the values live; empty when the data folder cannot be had.
    std::filesystem::path file();

private:
    void load();
    bool write();
    // Moves the damaged file out of the way of the next write.
    bool keepDamagedAside(const std::filesystem::path& path);

    bool loaded_ = false;
    bool damaged_ = false;
    std::filesystem::path folder_;
    PreferenceFile::Values values_;
};

}  // namespace platform
