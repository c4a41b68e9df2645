#pragma once
// A sprite: a picture cut from an image asset. In JSON either the image's
// asset path alone, "ui/coin.png", or
//     {"image": "ui/atlas.png", "rect": [x, y, width, height], "pivot": [0.5, 0.5]}
// with the rectangle in pixels from the image's bottom-left corner (the whole
// image when absent) and the pivot as a fraction of the rectangle.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/AssetArchive.h"

namespace engine {

class Image;

struct Sprite {
    std::string image;
    std::optional<glm::ivec4> rect = std::nullopt;
    glm::vec2 pivot{0.5f, 0.5f};

    void Describe(AssetArchive& a);

    // The rectangle in pixels (x, y, width, height); AssetError naming the
    // image when it does not lie inside it.
    glm::ivec4 PixelRect(const Image& source) const;
    // The rectangle as texture coordinates (u0, v0, u1, v1).
    glm::vec4 UvRect(const Image& source) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

void ReadAssetValue(AssetArchive& archive, const AssetJson& json, Sprite& sprite);
void WriteAssetValue(AssetArchive& archive, AssetJson& out, const Sprite& sprite);

} // namespace engine
