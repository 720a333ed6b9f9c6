/*
 * Checks how AudioClip turns WAV and Ogg Vorbis bytes into 16-bit samples, and what it refuses.
 * The WAV cases build their files in memory: a WavSpec goes through fmtChunk, chunk and riff to
 * wav, and some tests then spoil single bytes at known offsets. The Ogg cases start from clips on
 * disk, read by fileBytes. Either way the bytes go to the local decode, which hands back a clip,
 * or a null pointer with a reason in `error`. The last test goes through AudioClip::load instead,
 * with real files in a TempFolder.
 */
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "tests/platform/services/TempFolder.h"

using platform::AudioClip;
using testing_support::TempFolder;

namespace {

// Appends the low 16 bits of v, low byte first, as RIFF stores numbers: 0x7fff becomes ff 7f.
// Higher bits are dropped, so a negative sample has to arrive as its two's complement pattern.
void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

// What a format chunk should claim. Nothing is checked here, so a test can ask for 3 channels or
// rate 0. The field order matters, since the tests fill it by position, as in {1, 2, 44100, 16}.
struct WavSpec {
    unsigned tag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 8000;
    unsigned bits = 16;
    bool extensible = false;
};

// The plain format body is 16 bytes, with the tag at 0, channels at 2, rate at 4, byte rate at 8,
// block size at 12 and bits at 14; the tests that spoil bytes count on these offsets. The
// extensible form is 40 bytes long.
std::string fmtChunk(const WavSpec& w) {
    std::string f;
    const unsigned align = w.channels * w.bits / 8;
    put16(f, w.extensible ? 0xFFFE : w.tag);
    put16(f, w.channels);
    put32(f, w.rate);
    put32(f, w.rate * align);
    put16(f, align);
    put16(f, w.bits);
    if (w.extensible) {
        // Bytes that follow this count: 2 for the valid bits, 4 for the speaker mask and 16 for
        // the sub-format, which is the real tag plus the 14 fixed bytes below.
        put16(f, 22);
        put16(f, w.bits);
        put32(f, w.channels == 2 ? 3 : 4);
        put16(f, w.tag);
        const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        f.append(reinterpret_cast<const char*>(tail), sizeof tail);
    }
    return f;
}

std::string chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    // The size leaves out the padding byte that keeps the next chunk on an even offset: a 5-byte
    // body is written with size 5 but takes 6 bytes.
    put32(c, static_cast<std::uint32_t>(body.size()));
    c += body;
    if (body.size() % 2) c += '\0';
    return c;
}

std::string riff(const std::string& chunks) {
    std::string r = "RIFF";
    // The RIFF size counts everything after itself, so the 4 bytes of "WAVE" are added to the
    // chunks.
    put32(r, static_cast<std::uint32_t>(chunks.size() + 4));
    return r + "WAVE" + chunks;
}

// The LIST chunk sits between format and data, so each file built here also makes the decoder step
// over a chunk that holds no sound. With a plain 16-byte format the data bytes begin at offset 58.
std::string wav(const WavSpec& w, const std::string& data) {
    return riff(chunk("fmt ", fmtChunk(w)) + chunk("LIST", "INFOxx") + chunk("data", data));
}

std::shared_ptr<AudioClip> decode(const std::string& bytes, std::string& error) {
    return AudioClip::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
}

std::string fileBytes(const std::string& name) {
    std::ifstream in(std::string(AUDIO_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

float floatBits(float v, std::string& out) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    put32(out, u);
    return v;
}

}  // namespace

// Each sample encoding reads back as the 16-bit values it stands for.
TEST(WavDecoding, EverySampleEncodingReadsAsSixteenBits) {
    struct Case {
        const char* name;
        WavSpec spec;
        std::string data;
        std::vector<std::int16_t> expected;
    };
    std::vector<Case> cases;
    {
        // Eight-bit samples are unsigned around 128: (0 - 128) * 256 = -32768 and (255 - 128) *
        // 256 = 32512, so the top of the range falls short of 32767.
        Case c{"8-bit unsigned", {1, 1, 8000, 8}, "", {-32768, 0, 32512}};
        c.data = std::string("\x00\x80\xff", 3);
        cases.push_back(c);
    }
    {
        Case c{"16-bit", {1, 1, 8000, 16}, "", {0, 32767, -32768, -2}};
        put16(c.data, 0);
        put16(c.data, 0x7fff);
        put16(c.data, 0x8000);
        put16(c.data, 0xfffe);
        cases.push_back(c);
    }
    {
        Case c{"16-bit stereo", {1, 2, 44100, 16}, "", {100, -100, 200, -200}};
        for (int v : {100, -100, 200, -200}) put16(c.data, static_cast<unsigned>(v) & 0xffff);
        cases.push_back(c);
    }
    {
        // Low byte first, and the lowest byte is dropped: 34 12 00 is 0x001234, which leaves
        // 0x0012.
        Case c{"24-bit", {1, 1, 8000, 24}, std::string("\x00\x00\x80\xff\xff\x7f\x34\x12\x00", 9), {-32768, 32767, 0x0012}};
        cases.push_back(c);
    }
    {
        Case c{"32-bit integer", {1, 1, 8000, 32}, "", {-32768, 32767, 0x1234}};
        put32(c.data, 0x80000000u);
        put32(c.data, 0x7fffffffu);
        put32(c.data, 0x12345678u);
        cases.push_back(c);
    }
    {
        // Floats are scaled by 32767 and rounded, so 0.5 (16383.5) gives 16384 and -1 gives
        // -32767, not -32768. Values beyond full scale clamp, as 4.0 does, and NaN becomes
        // silence.
        Case c{"32-bit float", {3, 1, 8000, 32}, "", {0, 32767, -32767, 16384, 32767, 0}};
        for (float v : {0.0f, 1.0f, -1.0f, 0.5f, 4.0f, NAN}) floatBits(v, c.data);
        cases.push_back(c);
    }
    {
        Case c{"extensible 16-bit", {1, 2, 48000, 16, true}, "", {1, 2}};
        put16(c.data, 1);
        put16(c.data, 2);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = decode(wav(c.spec, c.data), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), static_cast<int>(c.spec.channels));
        EXPECT_EQ(clip->sampleRate(), static_cast<int>(c.spec.rate));
        EXPECT_EQ(clip->samples(), c.expected);
        EXPECT_EQ(clip->frames(), c.expected.size() / c.spec.channels);
    }
}

TEST(WavDecoding, LengthIsFramesOverTheRate) {
    std::string data(2 * 2 * 11025, '\0');  // a quarter second of 16-bit stereo at 44100 Hz
    std::string error;
    auto clip = decode(wav({1, 2, 44100, 16}, data), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
    EXPECT_FALSE(clip->empty());
}

TEST(WavDecoding, AFileWithNoSamplesIsAnEmptyClip) {
    std::string error;
    auto clip = decode(wav({1, 1, 8000, 16}, ""), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->length(), 0);
}

// Damaged or unsupported files are refused with a reason, never read past their end.
TEST(WavDecoding, DamagedFilesAreRefused) {
    const std::string good = wav({1, 1, 8000, 16}, std::string(8, '\x01'));
    std::string fmt16 = fmtChunk({1, 1, 8000, 16});
    std::string badAlign = fmt16;
    // The block size: 3 where mono 16-bit needs 2. The case that uses it has 6 data bytes, a
    // multiple of both, so the data length can't be the reason for the refusal.
    badAlign[12] = 3;
    std::string badRate = fmt16;
    badRate[8] = 1;  // byte rate no longer rate x block
    std::string longChunk = good;
    // Offset 16 is the low byte of the format chunk's size, after 12 bytes of RIFF header and the
    // 4-byte id: 16 turns into 127 in a 66-byte file.
    longChunk[16] = '\x7f';  // the format chunk claims more bytes than the file has
    std::string badSubFormat = wav({1, 1, 8000, 16, true}, "ab");
    // The format body starts at 20 and its sub-format at 24 within that; byte 3 is the second of
    // the fixed tail bytes, so the tag still says PCM while the rest no longer matches.
    badSubFormat[20 + 24 + 3] ^= 0x55;

    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"nothing", "", "neither"},
        {"only the word RIFF", "RIFF", "not a RIFF WAVE"},
        {"not WAVE", riff("").replace(8, 4, "AVI "), "not a RIFF WAVE"},
        {"cut short", good.substr(0, good.size() - 3), "cut short"},
        {"chunk past the end", longChunk, "past the end"},
        {"data before format", riff(chunk("data", "abcd") + chunk("fmt ", fmt16)), "before its format"},
        {"no data", riff(chunk("fmt ", fmt16)), "no data chunk"},
        {"no format", riff(chunk("LIST", "abcd")), "no format chunk"},
        {"two formats", riff(chunk("fmt ", fmt16) + chunk("fmt ", fmt16) + chunk("data", "ab")), "two format"},
        {"short format", riff(chunk("fmt ", fmt16.substr(0, 10)) + chunk("data", "ab")), "too short"},
        {"three channels", wav({1, 3, 8000, 16}, "abcdef"), "3 channels"},
        {"no channels", wav({1, 0, 8000, 16}, ""), "0 channels"},
        {"12-bit", wav({1, 1, 8000, 12}, "ab"), "12 bits"},
        {"64-bit float", wav({3, 1, 8000, 64}, "abcdefgh"), "64 bits"},
        {"compressed (ADPCM)", wav({2, 1, 8000, 4}, "ab"), "neither PCM"},
        {"rate 0", wav({1, 1, 0, 16}, "ab"), "out of range"},
        {"rate too high", wav({1, 1, 1000000, 16}, "ab"), "out of range"},
        {"block size wrong", riff(chunk("fmt ", badAlign) + chunk("data", "abcdef")), "contradicts"},
        {"byte rate wrong", riff(chunk("fmt ", badRate) + chunk("data", "ab")), "contradicts"},
        {"data ends inside a sample", wav({1, 2, 8000, 16}, "abcdef"), "inside a sample"},
        {"unknown sub-format", badSubFormat, "sub-format"},
        {"some other file", "\x89PNG\r\n\x1a\n0000000000000000", "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decode(c.bytes, error));
        // Matching part of the message shows that the file was refused for the intended fault and
        // not for another one met earlier.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Every cut and every changed byte of a small file decodes or is refused; none crashes.
TEST(WavDecoding, EveryCutAndChangedByteIsSafe) {
    std::string data;
    for (int i = 0; i < 16; ++i) put16(data, static_cast<unsigned>(i * 1000));
    const std::string good = wav({1, 2, 22050, 16}, data);
    for (size_t cut = 0; cut < good.size(); ++cut) {
        std::string error;
        auto clip = decode(good.substr(0, cut), error);
        EXPECT_TRUE(clip || !error.empty());
    }
    for (size_t at = 0; at < good.size(); ++at)
        for (int flip : {0x01, 0x80, 0xff}) {
            std::string bytes = good;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            std::string error;
            auto clip = decode(bytes, error);
            if (clip) {
                EXPECT_TRUE(clip->channels() == 1 || clip->channels() == 2);
                EXPECT_LE(clip->samples().size() * 2, bytes.size());
            } else {
                EXPECT_FALSE(error.empty());
            }
        }
}

// The committed clips were made by data/make_ogg_clips.py: a 441 Hz tone.
TEST(OggDecoding, MonoToneDecodesWithItsRateLengthAndPitch) {
    std::string error;
    auto clip = decode(fileBytes("tone_mono.ogg"), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->frames(), 5512u);
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
    // 441 cycles a second: about 220 sign changes in a quarter second, and
    // a peak near 0.4 of full scale.
    int crossings = 0, peak = 0;
    const auto& s = clip->samples();
    for (size_t i = 1; i < s.size(); ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    }
    EXPECT_NEAR(crossings, 220, 6);
    EXPECT_NEAR(peak, 0.4 * 32767, 0.06 * 32767);
}

// The right channel is close to silent in this clip: left must outweigh it fifty to one, which
// fails if the channels are swapped or mixed.
TEST(OggDecoding, StereoKeepsItsChannelsApart) {
    std::string error;
    auto clip = decode(fileBytes("tone_stereo.ogg"), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->frames(), 4410u);
    double left = 0, right = 0;
    for (size_t i = 0; i + 1 < clip->samples().size(); i += 2) {
        left += std::abs(clip->samples()[i]);
        right += std::abs(clip->samples()[i + 1]);
    }
    EXPECT_GT(left, 50 * right);
}

TEST(OggDecoding, DamagedStreamsAreRefused) {
    const std::string good = fileBytes("tone_mono.ogg");
    // The wipe below touches bytes 28 to 67 and the cut needs 40, so a missing or tiny clip has to
    // stop the test here.
    ASSERT_GT(good.size(), 200u);
    std::string headerGone = good;
    // An Ogg page has 27 fixed header bytes and then its segment table, one entry long here, so
    // the packet starts at 28.
    std::memset(headerGone.data() + 28, 0, 40);  // the identification header
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"the capture pattern only", "OggS"},
        {"the first page cut", good.substr(0, 40)},
        {"the identification header wiped", headerGone},
        {"not Vorbis", std::string("OggS") + std::string(200, '\x07')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(decode(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

// A cut or changed stream either decodes to a valid clip or is refused; none crashes.
TEST(OggDecoding, CutAndChangedStreamsAreSafe) {
    const std::string good = fileBytes("tone_mono.ogg");
    ASSERT_FALSE(good.empty());
    for (size_t cut = 0; cut < good.size(); cut += 37) {
        std::string error;
        auto clip = decode(good.substr(0, cut), error);
        EXPECT_TRUE(clip || !error.empty());
        if (clip) {
            EXPECT_LE(clip->frames(), 5512u);
        }
    }
    for (size_t at = 0; at < good.size(); at += 13) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        std::string error;
        auto clip = decode(bytes, error);
        if (clip) {
            EXPECT_EQ(clip->channels(), 1);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// Refusals by load have to name the file, whether its content is not audio, it is a folder or it
// doesn't exist.
TEST(ClipFiles, LoadReadsTheFileAndRefusesWhatIsNotAClip) {
    TempFolder dir;
    std::string data;
    put16(data, 1234);
    TempFolder::write(dir / "good.wav", wav({1, 1, 8000, 16}, data));
    TempFolder::write(dir / "text.wav", "hello");
    std::filesystem::create_directories(dir / "folder.wav");

    std::string error;
    auto clip = AudioClip::load(dir / "good.wav", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), std::vector<std::int16_t>{1234});
    for (const char* name : {"text.wav", "folder.wav", "missing.wav"}) {
        SCOPED_TRACE(name);
        error.clear();
        EXPECT_FALSE(AudioClip::load(dir / name, error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}
