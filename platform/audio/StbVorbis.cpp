// The Ogg Vorbis decoder's own code, in a unit of its own: it is built with
// -fwrapv (see CMakeLists.txt) because damaged streams make its integer
// arithmetic overflow, which must wrap rather than be undefined.
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
