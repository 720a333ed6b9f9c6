/*
 * Writes a whole file by first filling a sibling temporary and then renaming it over the target,
 * so a reader finds either the old content or the new. Both write overloads end in the byte
 * version, which names the temporary, writes and closes it, then hands it to the commit step.
 */
#include "tools/common/AtomicFile.h"

#include <atomic>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace tools {

std::filesystem::path AtomicFile::temporaryFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = target;
    // For `map.json` this gives something like `map.json.4711.0.part`: the process id separates
    // processes, the atomic counter separates calls and threads within one.
    tmp += "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".part";
    return tmp;
}

bool AtomicFile::commit(const std::filesystem::path& temporary, const std::filesystem::path& target,
                        std::string& error) {
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "could not replace '" + target.string() + "'";
        return false;
    }
    return true;
}

bool AtomicFile::write(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes,
                       std::string& error) {
    std::filesystem::path tmp = temporaryFor(target);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error is caught before the rename.
        if (out) out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            error = "could not write '" + tmp.string() + "'";
            return false;
        }
    }
    return commit(tmp, target, error);
}

bool AtomicFile::write(const std::filesystem::path& target, const std::string& text, std::string& error) {
    return write(target, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

}  // namespace tools
