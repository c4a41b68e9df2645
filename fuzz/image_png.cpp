// Images (sprites, map layouts) through the engine's image loader: decoded,
// every pixel read, encoded as PNG and decoded again to the same pixels.
#include "FuzzTarget.h"
#include "engine/assets/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "sprites/image.png";
    engine::Image image;
    if (!Fuzz::Accepts<engine::AssetError>(file, [&] { image = engine::Image::Decode({data, size}, file); }))
        return 0;
    Fuzz::MustNotThrow("using the image", [&] {
        if (image.Empty()) Fuzz::Fault("an empty image was accepted");
        if (image.Pixels().size() != size_t(image.Width()) * size_t(image.Height()) * 4) Fuzz::Fault("pixel count");
        (void)image.GetPixel(image.Width() - 1, image.Height() - 1);
        if (image.Pixels().size() > (1u << 20)) return;  // encoding is the writer's cost, not the reader's
        std::vector<uint8_t> png = image.EncodePng();
        if (engine::Image::Decode(png, file).Pixels() != image.Pixels()) Fuzz::Fault("a re-encoded image differs");
    });
    return 0;
}
