// Damaged Ogg Vorbis streams: the lengths and counts in their headers that
// the decoder would trust, checked first; its memory bounded; and the inputs
// our fuzzer found crashing or stalling it (data/damaged/), kept as they were.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisMemory.h"

using platform::AudioClip;
using platform::VorbisMemory;

namespace {

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::shared_ptr<AudioClip> decode(const std::string& bytes, std::string& error) {
    return AudioClip::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
}

}  // namespace

// Each header field changed in place in a good stream (same length, so the
// pages still hold together); each must be refused with its reason.
TEST(OggHeaders, LengthsAndCountsTheDecoderWouldTrustAreChecked) {
    const std::string good = fileBytes(std::string(AUDIO_TEST_DATA) + "/tone_mono.ogg");
    const std::size_t comments = good.find("\x03vorbis"), setup = good.find("\x05vorbis");
    ASSERT_NE(comments, std::string::npos);
    ASSERT_NE(setup, std::string::npos);
    std::uint32_t vendor;
    std::memcpy(&vendor, good.data() + comments + 7, 4);
    const std::size_t count = comments + 11 + vendor;

    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        int bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"vendor length wraps to an allocation of none", comments + 7, 0xFFFFFFFFu, 4, "vendor runs past"},
        {"vendor length turns negative", comments + 7, 0x7FFFFFFFu, 4, "vendor runs past"},
        {"comment count times 8 wraps to 8", count, 0x20000001u, 4, "counts more comments"},
        {"comment longer than its packet", count + 4, 0xFFFFFFF0u, 4, "runs past the packet"},
        {"three channels", 28 + 11, 3, 1, "3 channels"},
        {"no sample rate", 28 + 12, 0, 4, "out of range"},
        {"long block of 2^15", 28 + 28, 0xF8, 1, "block sizes"},
        {"codebook of 2^24 entries", setup + 13, 0xFFFFFFu, 3, "16777215 entries"},
        {"codebook of no dimensions", setup + 11, 0, 2, "entries of 0 dimensions"},
        {"codebook sync lost", setup + 8, 0, 1, "no sync pattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        for (int i = 0; i < c.bytes; ++i) bytes[c.at + i] = static_cast<char>(c.value >> (8 * i));
        std::string error;
        EXPECT_FALSE(decode(bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The pages must hold together as well.
    std::string moved = good;
    moved[58 + 26] = static_cast<char>(moved[58 + 26] + 1);  // one segment more on the second page
    std::string cut = good.substr(0, setup + 40);
    for (const std::string& bytes : {moved, cut}) {
        std::string error;
        EXPECT_FALSE(decode(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

// Inputs that crashed (out-of-bounds writes, null reads) or stalled the decoder.
TEST(OggHeaders, StreamsThatBrokeTheDecoderAreRefused) {
    const std::filesystem::path folder = std::filesystem::path(AUDIO_TEST_DATA) / "damaged";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        EXPECT_FALSE(decode(fileBytes(entry.path()), error));
        EXPECT_FALSE(error.empty());
        ++files;
    }
    EXPECT_GE(files, 8);
}

TEST(VorbisMemoryBudget, RefusesNothingAndTooMuchAndFreesWhatIsLeft) {
    VorbisMemory memory(1000);
    EXPECT_EQ(VorbisMemory::allocate(0), nullptr);
    EXPECT_EQ(VorbisMemory::allocate(static_cast<std::size_t>(-8)), nullptr);  // a wrapped negative size
    EXPECT_TRUE(memory.refused());
    void* a = VorbisMemory::allocate(400);
    void* b = VorbisMemory::allocate(400);
    ASSERT_TRUE(a && b);
    std::memset(a, 1, 400);
    EXPECT_EQ(VorbisMemory::allocate(400), nullptr);  // past the budget with the bookkeeping
    VorbisMemory::release(a);
    EXPECT_NE(VorbisMemory::allocate(400), nullptr);  // left for the destructor to free
    {
        VorbisMemory inner(10);
        EXPECT_EQ(VorbisMemory::allocate(400), nullptr);
    }
    EXPECT_LT(memory.inUse(), 1000u);
}

TEST(VorbisMemoryBudget, WithoutOneAliveEveryRequestIsRefused) { EXPECT_EQ(VorbisMemory::allocate(16), nullptr); }
