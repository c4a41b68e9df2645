/*
 * Checks pixel orientation, bounds, PNG output and the way sprite rectangles resolve against an
 * image. The orientation test encodes its PNG with stb directly rather than with Image, because a
 * save and load round trip alone would hide a flip made in both directions. The sprite test needs
 * only the size of a blank image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/Image.h"
#include "engine/assets/Sprite.h"

using engine::Color32;
using engine::Image;

namespace {

std::vector<uint8_t> EncodeTopDown(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    // A lambda without captures converts to the plain function pointer stb expects, so the output
    // vector travels through the context argument. Each call appends its chunk.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

TEST(Image, PixelZeroIsTheBottomLeftOfThePng) {
    // A 2x2 PNG written top row first: red, green / blue, white.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    Image image = Image::Decode(EncodeTopDown(2, 2, rgba), "grid.png");
    // Blue is the first pixel of the second, lower row in the file, so it lands at y = 0.
    EXPECT_EQ(image.GetPixel(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(image.GetPixel(1, 0), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(image.GetPixel(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(1, 1), (Color32{0, 255, 0, 255}));
    // A colour key written as hex matches the pixel exactly.
    EXPECT_EQ(engine::Color32::FromHex("#ffffff80"), image.GetPixel(1, 0));

    EXPECT_THROW(image.GetPixel(2, 0), std::out_of_range);
    EXPECT_THROW(image.GetPixel(0, -1), std::out_of_range);
}

TEST(Image, PngSaveLoadRoundTrip) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y) {
        // Each channel but blue varies with position, so mirrored or swapped axes would show. The
        // largest values are 4 * 50 and 2 * 100, which fit in a byte.
        for (int x = 0; x < 5; ++x) image.SetPixel(x, y, Color32{uint8_t(x * 50), uint8_t(y * 100), 7, uint8_t(255 - x)});
    }
    auto path = std::filesystem::temp_directory_path() / "popcorn-image-roundtrip.png";
    image.SavePng(path);
    Image back = Image::LoadFile(path);
    std::filesystem::remove(path);
    EXPECT_EQ(back.Width(), 5);
    EXPECT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Pixels(), image.Pixels());

    EXPECT_THROW(image.SavePng("/nonexistent-folder/x.png"), engine::AssetError);
    EXPECT_THROW(Image::LoadFile("/nonexistent-folder/x.png"), engine::AssetError);
}

TEST(Sprite, RectangleResolvesAgainstItsImage) {
    Image atlas(64, 32);
    engine::Sprite whole{"ui/atlas.png"};
    EXPECT_EQ(whole.PixelRect(atlas), glm::ivec4(0, 0, 64, 32));
    engine::Sprite cell{"ui/atlas.png", glm::ivec4(16, 0, 16, 16)};
    // The result holds two corners, not a corner and a size: 16/64 and 0/32, then (16+16)/64 and
    // 16/32.
    EXPECT_EQ(cell.UvRect(atlas), glm::vec4(0.25f, 0.0f, 0.5f, 0.5f));
    // 56 + 16 = 72 passes the image width of 64.
    engine::Sprite outside{"ui/atlas.png", glm::ivec4(56, 0, 16, 16)};
    try {
        outside.PixelRect(atlas);
        FAIL();
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "ui/atlas.png");
        EXPECT_EQ(e.Field(), "rect");
    }
}

} // namespace
