/*
 * Walks the opening pages of an Ogg stream, joins their segments into packets and refuses the
 * stream, with a reason in error, at the first length, count or size that does not fit. check()
 * drives it: PacketReader hands out one packet per next() call, checkComments() reads the second
 * by bytes, and BitReader feeds checkCodebook() from the third bit by bit. Both readers keep their
 * place between calls, so the order of calls is fixed. Reading stops after the last codebook.
 */
#include "platform/audio/VorbisHeaders.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Least significant byte first on every machine: the bytes 44 AC 00 00 in hex give 0xAC44, which
// is 44100.
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Packets from pages that follow one another from the first byte. A page
// continues a packet exactly when the one before it ended inside that packet.
class PacketReader {
public:
    // Only views the bytes, so they must outlive the reader. The first next() loads the first
    // page.
    explicit PacketReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // A packet runs up to its first segment shorter than 255 bytes: one of 300 bytes has the
    // lacing values 255 and 45, one of 510 has 255, 255 and a closing 0.
    bool next(Bytes& packet, std::string& error) {
        packet.clear();
        if (segment_ == segments_ && !page(false, error)) return false;
        for (;;) {
            const std::uint8_t lacing = table_[segment_++];
            packet.insert(packet.end(), body_, body_ + lacing);
            body_ += lacing;
            if (lacing < 255) return true;
            if (segment_ == segments_ && !page(true, error)) return false;
        }
    }

    // The first page holds the identification packet alone.
    bool firstPageIsOnePacket(std::size_t size) const {
        // Bit 1 marks the start of a stream; bits 0 and 2, continuation and end, must be clear.
        // The answer concerns the page loaded last, so ask right after the first next().
        return (flags_ & 0x07) == 0x02 && segments_ == 1 && table_[0] == size;
    }

private:
    // Loads the page at at_: 27 fixed bytes, a table of up to 255 segment sizes, then a body as
    // long as their sum. Each part is measured against what is left first, so at_ stays within the
    // bytes.
    bool page(bool continuing, std::string& error) {
        const std::size_t left = bytes_.size() - at_;
        const std::uint8_t* p = bytes_.data() + at_;
        if (left < 27 || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) {
            error = "its header pages are damaged or cut short";
            return false;
        }
        segments_ = p[26];
        if (segments_ == 0 || left < 27 + segments_) {
            error = "a header page has no segments or is cut short";
            return false;
        }
        table_ = p + 27;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments_; ++i) body += table_[i];
        if (left - 27 - segments_ < body) {
            error = "a header page is cut short";
            return false;
        }
        if (((p[5] & 0x01) != 0) != continuing) {
            error = "a header page's continuation flag is wrong";
            return false;
        }
        flags_ = p[5];
        body_ = table_ + segments_;
        segment_ = 0;
        at_ += 27 + segments_ + body;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    const std::uint8_t* table_ = nullptr;
    const std::uint8_t* body_ = nullptr;
    std::size_t segments_ = 0, segment_ = 0;
    std::uint8_t flags_ = 0;
};

// Bits from the lowest of each byte up, as Vorbis packs them.
class BitReader {
public:
    explicit BitReader(const Bytes& bytes, std::size_t fromByte) : bytes_(bytes), bit_(fromByte * 8) {}

    // The first bit read becomes bit 0 of the result; count may be at most 32. Running out returns
    // 0, which is also a legal value, so callers must look at ended() afterwards.
    std::uint32_t read(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i, ++bit_) {
            if (bit_ >= bytes_.size() * 8) {
                ended_ = true;
                return 0;
            }
            v |= static_cast<std::uint32_t>((bytes_[bit_ >> 3] >> (bit_ & 7)) & 1u) << i;
        }
        return v;
    }
    bool ended() const { return ended_; }
    // Skips `count` bits; false when they are not there.
    bool skip(std::uint64_t count) {
        if (count > bytes_.size() * 8 - bit_) {
            ended_ = true;
            return false;
        }
        bit_ += count;
        return true;
    }

private:
    const Bytes& bytes_;
    std::size_t bit_;
    bool ended_ = false;
};

bool isHeader(const Bytes& packet, std::uint8_t type) {
    return packet.size() >= 7 && packet[0] == type && std::memcmp(packet.data() + 1, "vorbis", 6) == 0;
}

// base^exponent, or `cap` when it would reach it.
std::uint64_t powerUpTo(std::uint64_t base, std::uint64_t exponent, std::uint64_t cap) {
    if (base <= 1) return base == 0 && exponent > 0 ? 0 : 1;
    std::uint64_t p = 1;
    for (std::uint64_t i = 0; i < exponent; ++i) {
        p *= base;
        if (p >= cap) return cap;
    }
    return p;
}

// The decoder's memory for one block, as its setup allocator rounds it.
std::uint64_t rounded(std::uint64_t bytes) { return ((bytes + 7) & ~std::uint64_t{7}) + 16; }

// Adds up what the decoder would allocate: the vendor text and each comment with one byte more,
// and 8 bytes per comment for a table. The sums are 64-bit, so a length of 2^32-1 plus 1 does not
// wrap to 0. A vendor of 10 bytes counts as 16 + 16 = 32.
bool checkComments(const Bytes& c, std::string& error) {
    std::size_t at = 7;
    std::uint64_t memory = 0;
    auto length = [&](std::uint32_t& out) {
        // Each advance of at is checked first, so it never exceeds the packet's size and this
        // subtraction cannot wrap.
        if (c.size() - at < 4) return false;
        out = u32(c.data() + at);
        at += 4;
        return true;
    };
    std::uint32_t vendor = 0, count = 0;
    if (!length(vendor) || vendor > c.size() - at) {
        error = "its comment header's vendor runs past the packet";
        return false;
    }
    at += vendor;
    memory += rounded(std::uint64_t{vendor} + 1);
    // Every comment needs at least its 4-byte length, so 40 bytes left allow 10 comments at most.
    if (!length(count) || count > (c.size() - at) / 4) {
        error = "its comment header counts more comments than it holds";
        return false;
    }
    memory += rounded(std::uint64_t{count} * 8);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t n = 0;
        if (!length(n) || n > c.size() - at) {
            error = "a comment runs past the packet";
            return false;
        }
        at += n;
        memory += rounded(std::uint64_t{n} + 1);
    }
    if (at >= c.size() || (c[at] & 1) == 0) {
        error = "its comment header has no framing bit";
        return false;
    }
    if (memory > VorbisHeaders::maxCommentBytes) {
        error = "its comments are larger than " + std::to_string(VorbisHeaders::maxCommentBytes >> 10) + " KiB";
        return false;
    }
    return true;
}

// On success bits stands at the start of the next codebook, so one field misread here would
// misplace all that follow.
bool checkCodebook(BitReader& bits, int index, std::string& error) {
    const std::string which = "codebook " + std::to_string(index);
    if (bits.read(24) != 0x564342) {
        error = which + " has no sync pattern";
        return false;
    }
    const std::uint32_t dimensions = bits.read(16);
    const std::uint32_t entries = bits.read(24);
    if (entries == 0 || dimensions == 0 || entries > VorbisHeaders::maxCodebookEntries ||
        std::uint64_t{entries} * dimensions > VorbisHeaders::maxCodebookValues) {
        error = which + " has " + std::to_string(entries) + " entries of " + std::to_string(dimensions) +
                " dimensions";
        return false;
    }
    const bool ordered = bits.read(1) != 0;
    const bool sparse = !ordered && bits.read(1) != 0;
    if (ordered) {
        std::uint32_t entry = 0, length = bits.read(5) + 1;
        while (entry < entries && !bits.ended()) {
            // The run's length takes just enough bits for the entries left: 3 bits when 5 are
            // left. A run may be empty, but length grows each time and 32 is refused, so the loop
            // ends.
            const std::uint32_t n = bits.read(std::bit_width(entries - entry));
            if (length >= 32 || n > entries - entry) {
                error = which + " has wrong code lengths";
                return false;
            }
            entry += n;
            ++length;
        }
    } else {
        // In a sparse book a flag bit precedes each entry, and an entry whose flag is 0 has no
        // length to read.
        for (std::uint32_t i = 0; i < entries && !bits.ended(); ++i)
            if ((!sparse || bits.read(1) != 0) && bits.read(5) + 1 == 32) {
                error = which + " has a code of 32 bits";
                return false;
            }
    }
    const std::uint32_t lookup = bits.read(4);
    if (lookup > 2) {
        error = which + " has an unknown lookup type";
        return false;
    }
    if (lookup > 0) {
        bits.read(32);  // minimum and step of the values: the decoded samples are checked instead
        bits.read(32);
        const std::uint32_t valueBits = bits.read(4) + 1;
        bits.read(1);
        std::uint64_t values = std::uint64_t{entries} * dimensions;
        if (lookup == 1) {
            // The largest r with r^dimensions <= entries. The decoder finds it
            // in floating point and converts powers up to (r+2)^dimensions to int.
            constexpr std::uint64_t intLimit = std::uint64_t{1} << 31;
            // pow can land just under a whole number, so this is a first guess that the two loops
            // correct. For 81 entries of 4 dimensions a guess of 2 is lifted to 3, as 3^4 = 81 and
            // 4^4 = 256.
            auto r = static_cast<std::uint64_t>(std::floor(std::pow(static_cast<double>(entries), 1.0 / dimensions)));
            while (r > 0 && powerUpTo(r, dimensions, intLimit) > entries) --r;
            while (powerUpTo(r + 1, dimensions, intLimit) <= entries) ++r;
            // A small r can fail too: 1 entry of 20 dimensions gives r = 1, and 3^20 is over 2^31.
            if (r == 0 || powerUpTo(r + 2, dimensions, intLimit) >= intLimit) {
                error = which + " has too many dimensions for its entries";
                return false;
            }
            // Type 1 stores r values in all, 3 in the example of 81 entries; type 2 stores entries
            // x dimensions, there 324.
            values = r;
        }
        if (!bits.skip(values * valueBits)) {
            error = which + "'s values run past the packet";
            return false;
        }
    }
    if (bits.ended()) {
        error = which + " runs past the packet";
        return false;
    }
    return true;
}

}  // namespace

std::optional<VorbisHeaders::Info> VorbisHeaders::check(std::span<const std::uint8_t> bytes, std::string& error) {
    PacketReader pages(bytes);
    Bytes id, comments, setup;
    if (!pages.next(id, error)) return std::nullopt;
    // The page test comes first because it proves that id has 30 bytes, so the offsets up to 29
    // exist.
    if (!pages.firstPageIsOnePacket(30) || !isHeader(id, 1) || u32(id.data() + 7) != 0 || (id[29] & 1) == 0) {
        error = "its first page is not a Vorbis identification header";
        return std::nullopt;
    }
    Info info;
    info.channels = id[11];
    info.sampleRate = u32(id.data() + 12);
    // One byte holds two exponents of 2, the short block's in its low half: 0xB8 means blocks of
    // 2^8 = 256 and 2^11 = 2048 samples.
    const int shortLog = id[28] & 15, longLog = id[28] >> 4;
    if (shortLog < 6 || longLog > 13 || shortLog > longLog) {
        error = "its block sizes are out of range";
        return std::nullopt;
    }

    if (!pages.next(comments, error)) return std::nullopt;
    if (!isHeader(comments, 3)) {
        error = "its second packet is not a comment header";
        return std::nullopt;
    }
    if (!checkComments(comments, error)) return std::nullopt;

    if (!pages.next(setup, error)) return std::nullopt;
    if (!isHeader(setup, 5)) {
        error = "its third packet is not a setup header";
        return std::nullopt;
    }
    BitReader bits(setup, 7);
    // The count is stored less one, so it lies between 1 and 256.
    const int codebooks = static_cast<int>(bits.read(8)) + 1;
    for (int i = 0; i < codebooks; ++i)
        if (!checkCodebook(bits, i, error)) return std::nullopt;
    return info;
}

}  // namespace platform
