#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Subsystem.h"

namespace platform {

// Integer values by key, kept in one file of the data folder and read on
// first use. Every change writes the whole file again: a temporary file in
// the same folder, flushed to the disk, then renamed over the old one, so
// that a crash mid-write leaves the old values. A damaged file reads as an
// empty store (with a warning), and the next write replaces it.
//
// Keys are 1 to 64 letters, digits, '_', '-' or '.'; any other key stores
// nothing and reads as missing.
class PreferenceStore : public Subsystem {
public:
    static constexpr const char* fileName = "preferences.json";
    static constexpr std::size_t maxFileBytes = 64 * 1024;
    static constexpr std::size_t maxKeyLength = 64;
    // Enough keys of the longest kind still fit in maxFileBytes, so that the
    // store never writes what it would refuse to read.
    static constexpr std::size_t maxKeys = 512;

    explicit PreferenceStore(Engine& engine) : Subsystem(engine) {}

    bool hasKey(std::string_view key);
    int getInt(std::string_view key, int defaultValue = 0);
    // False, with a warning, when the key is not plain, the store is full or
    // the file cannot be written (the value is then kept for this run only).
    bool setInt(std::string_view key, int value);

    static bool isPlainKey(std::string_view key);
    // Where the values live; empty when the data folder cannot be had.
    std::filesystem::path file();

private:
    void load();
    bool write();

    bool loaded_ = false;
    std::filesystem::path folder_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
