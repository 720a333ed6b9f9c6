// The picture reader: PNG only, its size capped before anything is decoded,
// its structure checked, the same decoding for files and memory, and files
// opened at load decoded only when their pixels are first needed.
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "platform/core/Log.h"

using platform::Image;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t crc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

void putBe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Sets the checksum of the chunk that starts at `at` to match its contents.
void reseal(Bytes& b, std::size_t at) {
    const std::uint32_t length = (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    putBe32(b, at + 8 + length, crc(b.data() + at + 4, 4 + length));
}

class Pictures : public testing::Test {
protected:
    Pictures() {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("encerrado-image-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
    }
    ~Pictures() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A picture with distinct pixels, written as the game writes them.
    Bytes png(int width, int height, int channels, bool blank = false) {
        Image image(width, height, channels);
        if (!blank)
            for (size_t i = 0; i < image.pixels().size(); ++i) image.pixels()[i] = static_cast<std::uint8_t>(i * 7 + 3);
        std::string error;
        const auto file = dir_ / "written.png";
        EXPECT_TRUE(image.writePng(file, error)) << error;
        return read(file);
    }
    static Bytes read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path save(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
        return dir_ / name;
    }
    static std::shared_ptr<Image> decode(const Bytes& bytes, std::string& error) {
        return Image::decode(bytes.data(), bytes.size(), error);
    }

    std::filesystem::path dir_;
};

// Other formats that stb_image knows are refused by their first bytes, at
// once, whatever size they claim (a 17-byte PGM overran a buffer, a 20-byte
// TGA of 65535 x 65535 took seconds and gigabytes).
TEST_F(Pictures, OnlyPngIsRead) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"PGM", std::string("P5\n65535 1\n255\n\x01\x02", 17)},
        {"TGA", std::string("\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\xff\x20\x00\x00\x00", 20)},
        {"BMP", std::string("BM") + std::string(60, '\x01')},
        {"JPEG", std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11) + std::string(40, '\x02')},
        {"GIF", "GIF89a" + std::string(40, '\x03')},
        {"PSD", "8BPS" + std::string(40, '\x04')},
        {"nothing", ""},
        {"the signature alone", std::string("\x89PNG\r\n\x1a\n", 8)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const Bytes bytes(text.begin(), text.end());
        const auto started = std::chrono::steady_clock::now();
        std::string error;
        EXPECT_FALSE(decode(bytes, error));
        EXPECT_FALSE(error.empty());
        std::string fileError;
        EXPECT_FALSE(Image::load(save("picture.png", bytes), fileError));
        EXPECT_NE(fileError.find("picture.png"), std::string::npos) << fileError;
        // Not a speed figure: a refusal that decoded first would take seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    }
}

TEST_F(Pictures, SizesBeyondTheLimitsAreRefusedBeforeDecoding) {
    const Bytes good = png(1, 1, 4);
    struct Case {
        std::uint32_t width, height;
    };
    for (const Case& c : {Case{8193, 1}, Case{1, 8193}, Case{4097, 4096}, Case{0, 1}, Case{1, 0},
                          Case{0x7FFFFFFF, 0x7FFFFFFF}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Bytes bytes = good;
        putBe32(bytes, 16, c.width);
        putBe32(bytes, 20, c.height);
        reseal(bytes, 8);
        std::string error;
        EXPECT_FALSE(decode(bytes, error));
        EXPECT_NE(error.find("is beyond"), std::string::npos) << error;
    }
    // The largest allowed shape is read.
    Bytes edge = png(8192, 1, 1);
    std::string error;
    auto image = decode(edge, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 8192);
}

// Image data that inflates far past what the header's size needs is refused
// instead of growing without end.
TEST_F(Pictures, DataInflatingPastTheSizeIsRefused) {
    Bytes bomb = png(2048, 2048, 1, true);  // 4 MiB of zeros, a few KiB deflated
    putBe32(bomb, 16, 1);
    putBe32(bomb, 20, 1);
    reseal(bomb, 8);
    std::string error;
    EXPECT_FALSE(decode(bomb, error));
    EXPECT_NE(error.find("could not be decoded"), std::string::npos) << error;
}

TEST_F(Pictures, DamagedStructureIsRefusedWithItsReason) {
    const Bytes good = png(3, 2, 4);
    Bytes badChecksum = good;
    badChecksum[44] ^= 0x10;  // inside the image data
    Bytes noHeader = good;
    std::memcpy(noHeader.data() + 12, "IHDX", 4);
    reseal(noHeader, 8);
    Bytes longChunk = good;
    putBe32(longChunk, 8, 0x7FFFFFF0);
    Bytes noEnd(good.begin(), good.end() - 12);
    // An empty image data chunk first: stb_image copied into a buffer it had not made (the fuzzer found it).
    Bytes emptyFirstData = good;
    const std::uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0};
    emptyFirstData.insert(emptyFirstData.begin() + 33, empty, empty + 12);
    reseal(emptyFirstData, 33);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a checksum wrong", badChecksum, "checksum of its 'IDAT' chunk"},
        {"no header chunk", noHeader, "header chunk"},
        {"a chunk longer than the file", longChunk, "runs past the end"},
        {"no end chunk", noEnd, "cut short"},
        {"an empty first image data chunk", emptyFirstData, "first image data chunk is empty"},
        {"cut inside a chunk", Bytes(good.begin(), good.end() - 14), "runs past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decode(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Grey, grey with alpha, RGB and RGBA all read back as the RGBA they stand
// for, the same from a file, from memory and opened for later.
TEST_F(Pictures, FilesAndMemoryReadTheSamePixels) {
    for (int channels = 1; channels <= 4; ++channels) {
        SCOPED_TRACE(channels);
        Image original(5, 3, channels);
        for (size_t i = 0; i < original.pixels().size(); ++i) original.pixels()[i] = static_cast<std::uint8_t>(i * 13);
        std::string error;
        const auto file = dir_ / "round.png";
        ASSERT_TRUE(original.writePng(file, error)) << error;
        const Bytes bytes = read(file);
        auto fromMemory = decode(bytes, error);
        auto fromFile = Image::load(file, error);
        auto opened = Image::open(file, error);
        ASSERT_TRUE(fromMemory && fromFile && opened) << error;
        ASSERT_EQ(fromMemory->channels(), 4);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                const std::uint8_t* in = original.at(x, y);
                const std::uint8_t* out = fromMemory->at(x, y);
                const std::uint8_t expected[4] = {in[0], in[channels >= 3 ? 1 : 0], in[channels >= 3 ? 2 : 0],
                                                  channels == 2 ? in[1] : channels == 4 ? in[3] : std::uint8_t{255}};
                EXPECT_EQ(std::memcmp(out, expected, 4), 0) << x << "," << y;
            }
        EXPECT_EQ(fromFile->pixels(), fromMemory->pixels());
        EXPECT_EQ(opened->pixels(), fromMemory->pixels());
    }
}

TEST_F(Pictures, AnOpenedPictureIsDecodedOnceWhenItsPixelsAreFirstAsked) {
    const auto file = save("later.png", png(40, 20, 4));
    std::string error;
    const std::size_t before = Image::decodeCount();
    auto image = Image::open(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_FALSE(image->decoded());
    EXPECT_FALSE(image->empty());
    EXPECT_EQ(image->width(), 40);
    EXPECT_EQ(image->height(), 20);
    EXPECT_EQ(Image::decodeCount(), before);
    const std::uint8_t* first = image->pixels().data();
    EXPECT_TRUE(image->decoded());
    EXPECT_EQ(image->pixels().size(), 40u * 20u * 4u);
    EXPECT_EQ(image->pixels().data(), first);
    EXPECT_EQ(Image::decodeCount(), before + 1);
    // A file changed or removed after opening does not matter: its bytes were read at load.
    auto second = Image::open(file, error);
    std::filesystem::remove(file);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->pixels(), image->pixels());
}

// Checked at load but undecodable (the deflate stream garbled under a right
// checksum): drawn transparent at its size, one line in the log.
TEST_F(Pictures, AnOpenedPictureThatFailsToDecodeIsTransparent) {
    Bytes bytes = png(6, 4, 4);
    const std::size_t idat = 33;
    ASSERT_EQ(std::memcmp(bytes.data() + idat + 4, "IDAT", 4), 0);
    for (std::size_t i = idat + 10; i < idat + 20; ++i) bytes[i] = 0xFF;
    reseal(bytes, idat);
    platform::Log::Capture log;
    std::string error;
    auto image = Image::open(save("garbled.png", bytes), error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(log.count("garbled.png"), 0);
    EXPECT_EQ(image->pixels(), Bytes(6 * 4 * 4, 0));
    EXPECT_EQ(image->pixels().size(), 6u * 4u * 4u);
    EXPECT_EQ(log.count("garbled.png"), 1);
    EXPECT_FALSE(decode(bytes, error));
}

}  // namespace
