/*
 * Reads and writes byte colours as hex text without passing through floats.
 */
#include "engine/assets/Color32.h"

#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color32> Color32::FromHex(std::string_view text) {
    // The length is tested first, so text[0] is not read from an empty view.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // "#FF8000" fills 255, 128, 0 and leaves alpha at 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; 1 + i * 2 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        // One bad digit rejects the whole text.
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = uint8_t(hi * 16 + lo);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::string Color32::ToHex() const {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", r, g, b, a);
    return text;
}

} // namespace engine
