// Images (sprites, map layouts) through the engine's image loader: decoded,
// every pixel read, encoded as PNG and decoded again to the same pixels.
#include <stb_image.h>

#include <algorithm>

#include "FuzzTarget.h"
#include "engine/assets/Image.h"

namespace {

// Decoding is linear in the pixels, and the fuzz build's instrumented decoder
// is some 30 times slower than the library: larger images (up to
// Image::MAX_SIDE a side) only add time per input, not paths, so the fuzzer
// skips them; the plain program (the library's decoder) runs every input.
#ifdef POPCORN_LIBFUZZER
constexpr int64_t MAX_FUZZED_PIXELS = 1 << 18;
#else
constexpr int64_t MAX_FUZZED_PIXELS = INT64_MAX;
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "sprites/image.png";
    // The size is asked of PNG files only: the loader hands stb nothing else
    // (its other readers have faults of their own, a JPEG header's Huffman
    // table read out of bounds among them).
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const bool png = size >= 8 && std::equal(SIGNATURE, SIGNATURE + 8, data);
    int width = 0, height = 0, channels = 0;
    if (png && size <= size_t(INT32_MAX) && stbi_info_from_memory(data, int(size), &width, &height, &channels) &&
        int64_t(width) * height > MAX_FUZZED_PIXELS)
        return 0;
    engine::Image image;
    if (!Fuzz::Accepts<engine::AssetError>(file, [&] { image = engine::Image::Decode({data, size}, file); }))
        return 0;
    Fuzz::MustNotThrow("using the image", [&] {
        if (image.Empty()) Fuzz::Fault("an empty image was accepted");
        if (image.Pixels().size() != size_t(image.Width()) * size_t(image.Height()) * 4) Fuzz::Fault("pixel count");
        (void)image.GetPixel(image.Width() - 1, image.Height() - 1);
        if (image.Pixels().size() > (1u << 22)) return;  // encoding is the writer's cost, not the reader's
        std::vector<uint8_t> png = image.EncodePng();
        if (engine::Image::Decode(png, file).Pixels() != image.Pixels()) Fuzz::Fault("a re-encoded image differs");
    });
    return 0;
}
