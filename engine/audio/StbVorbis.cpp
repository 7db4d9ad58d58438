// The stb_vorbis decoder itself, compiled once here; everything else includes it
// header-only through OggDecoder.
#include <stb/stb_vorbis.h>
