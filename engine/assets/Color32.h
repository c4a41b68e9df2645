#pragma once
// A colour as four bytes, the pixel format of images. Float colours (the
// core's Color) convert with a division by 255, so a colour key written as
// "#RRGGBB" compares exactly with the pixel it names.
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

    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nothing when malformed.
    static std::optional<Color32> FromHex(std::string_view text);
    std::string ToHex() const;  // "#RRGGBBAA"
};

} // namespace engine
