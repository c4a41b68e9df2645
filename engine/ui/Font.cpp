/*
 * Loads a TrueType font and bakes glyph atlases from it on demand. The Font keeps the file's bytes
 * because stb_truetype reads them again at each bake and kerning query, and each atlas points into
 * the font's Info, so the Font must outlive the use of its atlases. Atlas rounds the requested
 * size, bakes once per rounded size and caches the result; FontAtlas then answers glyph and
 * kerning lookups in pixels.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace engine::ui {

struct Font::Info {
    stbtt_fontinfo font{};
};

namespace {
// Characters every atlas holds.
std::vector<int> BakedCodepoints() {
    std::vector<int> cps;
    // Must keep '?' in the set, since Atlas uses it as the fallback glyph and its lookup throws
    // when it is missing.
    for (int c = 32; c < 127; ++c) cps.push_back(c);
    for (int c = 160; c < 256; ++c) cps.push_back(c);
    for (int c = 0x2010; c <= 0x2027; ++c) cps.push_back(c);  // dashes, quotes, bullets, ellipsis
    for (int c : {0x20AC, 0x2122, 0x2190, 0x2191, 0x2192, 0x2193, 0x25B2, 0x25B6, 0x25BC, 0x25C0, 0x2605, 0x2713,
                  0x2715, 0x2764})
        cps.push_back(c);
    return cps;
}
} // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("font file not found: " + path.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), path.string());
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    std::shared_ptr<Font> f(new Font());
    f->m_Bytes = std::move(bytes);
    f->m_Name = std::move(name);
    f->m_Info = std::make_unique<Info>();
    // stb_truetype is given no buffer length, so data shorter than the 12-byte header is rejected
    // before it reads any. Index 0 picks the first font of a collection.
    int offset = f->m_Bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(f->m_Bytes.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&f->m_Info->font, f->m_Bytes.data(), offset))
        throw std::runtime_error("not a TrueType font: " + f->m_Name);
    return f;
}

Font::~Font() = default;

int Font::AtlasSizeFor(int px) {
    px = std::clamp(px, 4, MAX_ATLAS_PIXELS);
    if (px <= 48) return px;
    // Large sizes snap to the nearest multiple of 8, so that nearby sizes share one atlas: 51
    // gives 48 and 52 gives 56.
    return std::min(MAX_ATLAS_PIXELS, (px + 4) / 8 * 8);
}

const FontAtlas& Font::Atlas(int pixelSize) {
    int px = AtlasSizeFor(pixelSize);
    auto it = m_Atlases.find(px);
    if (it != m_Atlases.end()) return *it->second;

    static const std::vector<int> codepoints = BakedCodepoints();
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    range.font_size = float(px);
    // The stb field is a non-const pointer, but packing only reads the list.
    range.array_of_unicode_codepoints = const_cast<int*>(codepoints.data());
    range.num_chars = int(codepoints.size());
    range.chardata_for_range = packed.data();

    std::vector<uint8_t> coverage;
    int w = 128, h = 128;
    // Tries growing textures until all glyphs fit, doubling width and height in turn: 128 x 128,
    // 256 x 128, 256 x 256.
    for (;;) {
        coverage.assign(size_t(w) * size_t(h), 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, coverage.data(), w, h, 0, 1, nullptr))
            throw std::runtime_error("cannot bake font atlas for " + m_Name);
        int ok = stbtt_PackFontRanges(&pc, m_Bytes.data(), 0, &range, 1);
        stbtt_PackEnd(&pc);
        if (ok) break;
        // Checked before doubling, so the largest size tried is 8192 x 4096.
        if (w > 4096) throw std::runtime_error("font atlas too large for " + m_Name);
        if (w == h) w *= 2;
        else h *= 2;
    }

    auto atlas = std::make_unique<FontAtlas>();
    atlas->m_PixelSize = px;
    atlas->m_Info = &m_Info->font;
    // White texels, coverage in alpha; rows bottom to top like engine::Image.
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = &coverage[size_t(h - 1 - y) * size_t(w)];
        uint8_t* dst = &rgba[size_t(y) * size_t(w) * 4];
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x];
        }
    }
    atlas->m_Image = engine::Image::FromPixels(w, h, std::move(rgba));

    float scale = stbtt_ScaleForPixelHeight(&m_Info->font, float(px));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&m_Info->font, &ascent, &descent, &gap);
    atlas->m_Scale = scale;
    atlas->m_Ascent = float(ascent) * scale;
    atlas->m_Descent = float(descent) * scale;
    atlas->m_LineGap = float(gap) * scale;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g;
        // stb measures y downwards from the baseline and Glyph upwards, so signs flip and the
        // edges swap: yoff -10 and yoff2 2 become max.y 10 and min.y -2.
        g.min = {p.xoff, -p.yoff2};
        g.max = {p.xoff2, -p.yoff};
        // v is flipped to match the reversed rows: in a texture 256 high, y1 = 64 gives a lower v
        // of 0.75.
        g.uv = {float(p.x0) / float(w), 1.0f - float(p.y1) / float(h), float(p.x1) / float(w),
                1.0f - float(p.y0) / float(h)};
        g.advance = p.xadvance;
        atlas->m_Glyphs.emplace(char32_t(codepoints[i]), g);
    }
    atlas->m_Fallback = &atlas->m_Glyphs.at(U'?');
    // Bound before the move; the atlas itself stays where it is on the heap, so the reference
    // remains valid.
    const FontAtlas& ref = *atlas;
    m_Atlases.emplace(px, std::move(atlas));
    return ref;
}

const Glyph& FontAtlas::Find(char32_t c) const {
    auto it = m_Glyphs.find(c);
    return it != m_Glyphs.end() ? it->second : *m_Fallback;
}

float FontAtlas::Kerning(char32_t a, char32_t b) const {
    // The advance comes in font units, and m_Scale turns it into this atlas's pixels: -100 at a
    // scale of 0.02 is -2.
    return float(stbtt_GetCodepointKernAdvance(static_cast<const stbtt_fontinfo*>(m_Info), int(a), int(b))) * m_Scale;
}

} // namespace engine::ui
