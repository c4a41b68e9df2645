#pragma once
// A TrueType font and its glyph atlases, rasterised with stb_truetype.
//
// An atlas is baked once per pixel size (sizes above 48 px are rounded to
// steps of 8, and 160 px is the largest; bigger text scales that one) and
// never changes afterwards, so the renderer can cache its texture by
// pointer. It holds printable ASCII, Latin-1, common punctuation and a few
// symbols; other characters draw as '?'. The atlas image is white with the
// glyph coverage in alpha.
//
// Font size means line height: ascent minus descent equals the size.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct Glyph {
    Vector2 min{0}, max{0};  // quad relative to the pen on the baseline, pixels, y up
    Vector4 uv{0};           // u0, v0, u1, v1
    float advance = 0;       // pixels
};

class FontAtlas {
public:
    int PixelSize() const { return m_PixelSize; }
    const engine::Image& Texture() const { return m_Image; }
    float Ascent() const { return m_Ascent; }    // pixels above the baseline
    float Descent() const { return m_Descent; }  // pixels below (negative)
    float LineGap() const { return m_LineGap; }
    // The glyph of a character, or the '?' glyph when it was not baked.
    const Glyph& Find(char32_t c) const;
    bool Has(char32_t c) const { return m_Glyphs.count(c) != 0; }
    float Kerning(char32_t a, char32_t b) const;

private:
    friend class Font;
    int m_PixelSize = 0;
    engine::Image m_Image;
    float m_Ascent = 0, m_Descent = 0, m_LineGap = 0;
    float m_Scale = 0;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    const Glyph* m_Fallback = nullptr;
    const void* m_Info = nullptr;  // the font's stbtt_fontinfo
};

class Font {
public:
    static constexpr int MAX_ATLAS_PIXELS = 160;

    // Reads a .ttf file; std::runtime_error naming the file when it is
    // missing or not a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_Name; }
    // The atlas text of this pixel size is drawn with (baked on first use).
    const FontAtlas& Atlas(int pixelSize);
    // Pixel size of the atlas that serves a requested size.
    static int AtlasSizeFor(int pixelSize);
    size_t AtlasCount() const { return m_Atlases.size(); }

private:
    Font() = default;
    struct Info;
    std::unique_ptr<Info> m_Info;
    std::vector<uint8_t> m_Bytes;
    std::string m_Name;
    std::map<int, std::unique_ptr<FontAtlas>> m_Atlases;
};

} // namespace engine::ui
