/*
 * Converts colours between floats, bytes and hex text, with bytes as the middle step for both hex
 * directions.
 */
#include "engine/assets/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

uint8_t ToByte(float v) {
    // Clamping comes first so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Color Color::FromColor32(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha stays 255 when the text has only six digits.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // Seven characters give three passes, nine give four, so the index stays within bytes.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = uint8_t(hi * 16 + lo);
    }
    return FromColor32({bytes[0], bytes[1], bytes[2], bytes[3]});
}

std::string Color::ToHex() const {
    Color32 c = ToColor32();
    // Room for '#', eight digits and the terminating NUL.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace engine
