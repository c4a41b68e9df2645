#pragma once
// Colours: `Color` holds RGBA as floats in 0..1 (materials, palettes, config
// files); `Color32` holds RGBA as bytes (image pixels). Conversions between the
// two round to the nearest byte, so a colour read as "#RRGGBB" and a pixel of
// that value compare equal after ToColor32().
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    static Color FromColor32(Color32 c);
    Color32 ToColor32() const;  // clamps to 0..1 first

    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nothing when malformed.
    static std::optional<Color> FromHex(std::string_view text);
    std::string ToHex() const;  // "#RRGGBBAA"
};

} // namespace engine
