/*
 * Gives the decoder a heap with a budget, one current instance per thread. The constructor makes
 * its object current and the destructor puts the outer one back, so nested objects must end in
 * reverse order of creation. allocate() charges the current object and links each block into its
 * list, which lets the destructor free what is left.
 */
#include "platform/audio/VorbisMemory.h"

#include <cstdlib>

namespace platform {

// Each block starts with this, padded so the caller's part stays aligned.
struct VorbisMemory::Block {
    VorbisMemory* owner;
    Block* previous;
    Block* next;
    std::size_t bytes;
};

namespace {

thread_local VorbisMemory* current = nullptr;

constexpr std::size_t headerBytes =
    (sizeof(VorbisMemory::Block) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

}  // namespace

VorbisMemory::VorbisMemory(std::size_t budget) : budget_(budget), outer_(current) { current = this; }

VorbisMemory::~VorbisMemory() {
    while (blocks_) release(reinterpret_cast<unsigned char*>(blocks_) + headerBytes);
    current = outer_;
}

void* VorbisMemory::allocate(std::size_t bytes) {
    VorbisMemory* m = current;
    if (!m) return nullptr;
    const std::size_t left = m->budget_ - m->inUse_;
    // Subtracting instead of adding keeps a huge request from wrapping. The header is charged too:
    // with 100 bytes left and a 32-byte header, a request for 80 is refused.
    if (bytes == 0 || bytes > left || headerBytes > left - bytes) {
        m->refused_ = true;
        return nullptr;
    }
    auto* block = static_cast<Block*>(std::malloc(headerBytes + bytes));
    if (!block) {
        m->refused_ = true;
        return nullptr;
    }
    *block = {m, nullptr, m->blocks_, bytes};
    if (m->blocks_) m->blocks_->previous = block;
    m->blocks_ = block;
    m->inUse_ += headerBytes + bytes;
    return reinterpret_cast<unsigned char*>(block) + headerBytes;
}

void VorbisMemory::release(void* p) {
    if (!p) return;
    auto* block = reinterpret_cast<Block*>(static_cast<unsigned char*>(p) - headerBytes);
    // The owner comes from the block, so its bytes return to the right budget even when another
    // object is current.
    VorbisMemory* m = block->owner;
    if (block->previous) block->previous->next = block->next;
    else m->blocks_ = block->next;
    if (block->next) block->next->previous = block->previous;
    m->inUse_ -= headerBytes + block->bytes;
    std::free(block);
}

}  // namespace platform
