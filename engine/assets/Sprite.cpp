/*
 * Moves sprites between JSON and memory and turns their rectangles into pixels and texture
 * coordinates. Reading accepts null, a bare path or a full record, and writing picks the shortest
 * of the three that reads back to an equal sprite. UvRect goes through PixelRect, so a rectangle
 * outside the image throws before any coordinate is computed.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Image.h"

namespace engine {

void Sprite::Describe(AssetArchive& a) {
    a.Required("image", image, {.minCount = 1});
    a.Optional("rect", rect);
    a.Optional("pivot", pivot);
    if (a.IsReading() && rect && (rect->z <= 0 || rect->w <= 0)) {
        a.Fail("rect", "width and height must be positive");
    }
}

// The image size is known only here, and rect is a public field that code can set without
// Describe, so its size and corner are checked again.
glm::ivec4 Sprite::PixelRect(const Image& source) const {
    if (!rect) return {0, 0, source.Width(), source.Height()};
    const glm::ivec4& r = *rect;
    if (r.x < 0 || r.y < 0 || r.z <= 0 || r.w <= 0 || r.x + r.z > source.Width() || r.y + r.w > source.Height()) {
        throw AssetError(image, "rect",
                         "rectangle [" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
                             std::to_string(r.z) + ", " + std::to_string(r.w) + "] is outside the " +
                             std::to_string(source.Width()) + "x" + std::to_string(source.Height()) + " image");
    }
    return r;
}

// The rectangle [64, 0, 32, 16] in a 128x64 image gives (0.5, 0, 0.75, 0.25).
glm::vec4 Sprite::UvRect(const Image& source) const {
    glm::ivec4 r = PixelRect(source);
    // An empty image without a rectangle gets this far; returning here avoids dividing by zero.
    if (source.Empty()) return {0, 0, 1, 1};
    float w = float(source.Width());
    float h = float(source.Height());
    return {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
}

void ReadAssetValue(AssetArchive& archive, const AssetJson& json, Sprite& sprite) {
    if (json.is_null()) {  // no sprite, as an optional one left out
        sprite = Sprite{};
        return;
    }
    if (json.is_string()) {
        // Starting from a fresh Sprite keeps an older rectangle or pivot from surviving under the
        // new path.
        sprite = Sprite{};
        sprite.image = json.get<std::string>();
        if (sprite.image.empty()) archive.Fail("expected an image path, got an empty string");
        return;
    }
    if (!json.is_object()) archive.FailExpected("an image path or an object with \"image\"", json);
    archive.ReadRecord(json, sprite);
}

void WriteAssetValue(AssetArchive& archive, AssetJson& out, const Sprite& sprite) {
    if (sprite == Sprite{}) {  // written as "" it would not read back
        out = nullptr;
        return;
    }
    if (!sprite.rect && sprite.pivot == glm::vec2(0.5f, 0.5f)) {
        out = sprite.image;
        return;
    }
    archive.WriteRecord(out, sprite);
}

} // namespace engine
