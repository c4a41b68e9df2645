// The fuzz build decodes through an instrumented copy of the packaged
// stb_image (the same header the library is built from): linked before the
// library, it takes the engine's calls, so libFuzzer and the sanitizers see
// inside the decoders.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
