#pragma once

#include <cstdint>
#include <vector>

namespace fuzz {

// Rewrites the checksum of every whole chunk after the signature; false when
// there is nothing to rewrite. Lets a fuzzer's changes get past the check.
bool fixPngChecksums(std::vector<std::uint8_t>& png);

}  // namespace fuzz
