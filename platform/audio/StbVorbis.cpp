// The Ogg Vorbis decoder's own code, in a unit of its own: it is built with
// -fwrapv (see CMakeLists.txt) because damaged streams make its integer
// arithmetic overflow, which must wrap rather than be undefined.
//
// It allocates through VorbisMemory rather than the heap or a buffer of
// ours: the decoder's buffer mode hands out memory for requests of zero or
// of wrapped negative sizes, which it then writes past.
#include <alloca.h>
#include <assert.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "platform/audio/VorbisMemory.h"

// The C library's headers are all in; from here on the decoder's calls are ours.
#define malloc(bytes) ::platform::VorbisMemory::allocate(bytes)
#define free(block) ::platform::VorbisMemory::release(block)
// Only its whole-file helpers grow a block; we never call them.
#define realloc(block, bytes) (static_cast<void>(block), static_cast<void>(bytes), nullptr)
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_MAX_CHANNELS 2
#include <stb/stb_vorbis.h>
