// libFuzzer target for the preference file reader. Besides not crashing,
// what it keeps must be plain keys within the caps, and must write back and
// read again as the same values, with nothing left out.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/PreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::PreferenceFile;
    const auto contents = PreferenceFile::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!contents.readable && !contents.values.empty()) std::abort();
    if (contents.damaged() == contents.problem.empty()) std::abort();
    if (contents.values.size() > PreferenceFile::maxKeys) std::abort();
    for (const auto& [key, value] : contents.values)
        if (!PreferenceFile::isPlainKey(key)) std::abort();
    const std::string written = PreferenceFile::write(contents.values);
    if (written.size() > PreferenceFile::maxFileBytes) std::abort();
    const auto again = PreferenceFile::read(written);
    if (again.damaged() || again.values != contents.values) std::abort();
    return 0;
}
