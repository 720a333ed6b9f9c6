#pragma once

#include <cstddef>

namespace platform {

// The heap that stb_vorbis allocates from (StbVorbis.cpp routes its malloc
// and free here) while one of these is alive on the thread. Requests of zero
// bytes, or beyond what is left of the budget, are refused, so a damaged
// stream fails to open instead of being handed memory it did not ask for.
// Whatever the decoder leaves behind (it leaks on some failures) is freed
// with this. Without one alive every request is refused.
class VorbisMemory {
public:
    explicit VorbisMemory(std::size_t budget);
    ~VorbisMemory();
    VorbisMemory(const VorbisMemory&) = delete;
    VorbisMemory& operator=(const VorbisMemory&) = delete;

    std::size_t inUse() const { return inUse_; }
    bool refused() const { return refused_; }

    static void* allocate(std::size_t bytes);
    static void release(void* block);

    struct Block;  // the bookkeeping in front of each block

private:

    std::size_t budget_;
    std::size_t inUse_ = 0;
    bool refused_ = false;
    Block* blocks_ = nullptr;
    VorbisMemory* outer_;
};

}  // namespace platform
