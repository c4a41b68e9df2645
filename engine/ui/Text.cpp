/*
 * Lays out UTF-8 text as glyph quads and hands them to the mesh builder. Setters store a value and
 * invalidate the caches; measuring waits until a getter or PopulateMesh asks. UpdateLayout then
 * picks a size, breaks the code points into lines, drops lines that do not fit if truncating, and
 * places quads from the top baseline down. The preferred sizes share the measuring and line
 * breaking but keep their own caches and ignore best fit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4.
        // A stray continuation byte such as 0x80 gives 0 and is replaced, as is a lead byte whose
        // sequence would run past the end of the string.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 9C 93 goes through 0x2 and 0x9C to 0x2713.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character behind it survives: C3 41 gives
            // U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, so a multi-byte character is
// removed whole.
void PopLastCodepoint(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) >> 6) == 2) --i;
    s.erase(i);
}

void Text::SetText(std::string utf8) {
    if (utf8 == m_Text) return;
    m_Text = std::move(utf8);
    m_Codepoints = DecodeUtf8(m_Text);
    Invalidate();
}
void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (size == m_FontSize) return;
    m_FontSize = size;
    Invalidate();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    m_Font = std::move(font);
    m_Resolved.reset();
    Invalidate();
}
void Text::SetFontStyle(FontStyle style) {
    if (style == m_Style) return;
    m_Style = style;
    // The style chooses between the system fonts, so the resolved font must be picked again.
    m_Resolved.reset();
    Invalidate();
}
void Text::SetAlignment(TextAnchor a) {
    if (a == m_Alignment) return;
    m_Alignment = a;
    Invalidate();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == m_HWrap) return;
    m_HWrap = m;
    Invalidate();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == m_VWrap) return;
    m_VWrap = m;
    Invalidate();
}
void Text::SetLineSpacing(float s) {
    if (s == m_LineSpacing) return;
    m_LineSpacing = s;
    Invalidate();
}
void Text::SetBestFit(bool on, float minSize, float maxSize) {
    m_BestFit = on;
    // Limits given in the wrong order are swapped, and the minimum is at least 1: (40, 10) gives
    // 10 to 40.
    m_MinSize = std::max(1.0f, std::min(minSize, maxSize));
    m_MaxSize = std::max(minSize, maxSize);
    Invalidate();
}

Font& Text::ResolveFont() {
    if (!m_Resolved) {
        // A font that was set is used whatever the style.
        if (m_Font) {
            m_Resolved = m_Font;
        } else {
            UiSystem& ui = UiSystem::Get();
            m_Resolved = m_Style == FontStyle::Bold ? ui.BoldFont() : ui.DefaultFont();
        }
    }
    return *m_Resolved;
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = GetRectTransform()->GetCanvas();
    return canvas ? canvas->TextPixelsPerUnit() : 1.0f;
}

// Glyph metrics scale linearly with the size, so measuring (best fit,
// preferred sizes) uses the atlas of the set size; drawing uses the atlas of
// the size drawn.
Text::Metrics Text::MetricsFor(float size, bool forDrawing) {
    size = std::max(size, 0.01f);
    float atlasSize = forDrawing ? size : std::max(m_FontSize, 0.01f);
    int px = std::max(1, int(std::lround(atlasSize * PixelsPerUnit())));
    const FontAtlas& atlas = ResolveFont().Atlas(px);
    // Size 32 at 2 pixels per unit asks for a 64 pixel atlas, giving k = 0.5. Dividing by the
    // atlas's own pixel size makes up for the rounding of px.
    float k = size / float(atlas.PixelSize());
    Metrics m{&atlas, k, atlas.Ascent() * k, atlas.Descent() * k, 0};
    m.lineHeight = (m.ascent - m.descent + atlas.LineGap() * k) * m_LineSpacing;
    return m;
}

namespace {
// A tab is measured, broken at and drawn as a single space.
char32_t Shown(char32_t c) { return c == U'\t' ? U' ' : c; }
} // namespace

float Text::MeasureWidth(const Metrics& m, size_t first, size_t count) const {
    float w = 0;
    for (size_t i = first; i < first + count; ++i) {
        char32_t c = Shown(m_Codepoints[i]);
        w += m.atlas->Find(c).advance * m.k;
        if (i > first) w += m.atlas->Kerning(Shown(m_Codepoints[i - 1]), c) * m.k;
    }
    return w;
}

// Lines are ranges of m_Codepoints; the newline or space broken at belongs to neither line. A
// trailing newline adds an empty last line, so "a\n" gives two, while empty text gives none.
void Text::BreakLines(const Metrics& m, float maxWidth, bool wrap, std::vector<Line>& out) const {
    out.clear();
    const size_t n = m_Codepoints.size();
    if (n == 0) return;
    // Trailing spaces and the '\r' of a "\r\n" are cut before measuring, or they would shift
    // centred and right-aligned lines.
    auto emit = [&](size_t first, size_t end) {
        while (end > first && (m_Codepoints[end - 1] == U' ' || m_Codepoints[end - 1] == U'\r')) --end;
        out.push_back({first, end - first, MeasureWidth(m, first, end - first)});
    };
    size_t start = 0;
    for (;;) {
        float w = 0;
        size_t lastSpace = std::string::npos;
        size_t j = start;
        bool broke = false;
        for (; j < n; ++j) {
            char32_t c = Shown(m_Codepoints[j]);
            if (c == U'\n') break;
            float adv = m.atlas->Find(c).advance * m.k;
            if (j > start) adv += m.atlas->Kerning(Shown(m_Codepoints[j - 1]), c) * m.k;
            // The j > start test gives each line at least one character even at zero width, so the
            // loop moves forward. Spaces may overrun, since they are trimmed at a line's end, and
            // the small tolerance keeps rounding from breaking a line that just fits.
            if (wrap && j > start && c != U' ' && w + adv > maxWidth + 1e-3f) {
                if (lastSpace != std::string::npos) {
                    // With characters 1 unit wide and a width of 5, "abc de" overflows at 'e':
                    // "abc" is emitted and the next line starts at 'd'.
                    emit(start, lastSpace);
                    start = lastSpace + 1;
                } else {
                    emit(start, j);
                    start = j;
                }
                broke = true;
                break;
            }
            if (c == U' ') lastSpace = j;
            w += adv;
        }
        if (broke) continue;
        emit(start, j);
        if (j >= n) break;
        start = j + 1;
    }
}

float Text::BlockHeight(const Metrics& m, size_t lines) const {
    // Line spacing acts only between baselines: with a line height of 20 and ascent - descent of
    // 18, three lines take 2 x 20 + 18 = 58.
    return lines == 0 ? 0.0f : float(lines - 1) * m.lineHeight + (m.ascent - m.descent);
}

float Text::ResolvedFontSize() {
    UpdateLayout();
    return m_ResolvedSize;
}

void Text::UpdateLayout() {
    Rect rect = GetRectTransform()->GetRect();
    float ppu = PixelsPerUnit();
    // The rectangle and pixels per unit can change without any setter here being called, so they
    // are compared on every request.
    if (m_LayoutValid && rect == m_LaidRect && ppu == m_LaidPpu) return;

    bool wrap = m_HWrap == HorizontalWrapMode::Wrap;
    std::vector<Line> lines;
    float size = m_FontSize;
    if (m_BestFit && !m_Codepoints.empty()) {
        auto fits = [&](float s) {
            Metrics m = MetricsFor(s, false);
            BreakLines(m, rect.width, wrap, lines);
            if (BlockHeight(m, lines.size()) > rect.height + 1e-3f) return false;
            // A line can still be too wide when wrapping is off or when a single character exceeds
            // the width.
            for (const Line& l : lines)
                if (l.width > rect.width + 1e-3f) return false;
            return true;
        };
        // Binary search over whole sizes, relying on smaller sizes fitting whenever a larger one
        // does. Limits 10 to 40 try 25 first, then 33 if it fits or 17 if not. When nothing fits,
        // size stays at the rounded-up minimum.
        int lo = int(std::ceil(m_MinSize)), hi = int(std::floor(m_MaxSize));
        size = float(lo);
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(float(mid))) {
                size = float(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    Metrics m = MetricsFor(size, true);
    // The lines must be broken again: the search leaves behind those of the last size tried, which
    // may not be the chosen one.
    BreakLines(m, rect.width, wrap, lines);
    size_t visible = lines.size();
    // Whole lines are dropped from the end; if even the first is too tall, none is drawn.
    if (m_VWrap == VerticalWrapMode::Truncate)
        while (visible > 0 && BlockHeight(m, visible) > rect.height + 1e-3f) --visible;

    Vector2 frac = AnchorFraction(m_Alignment);
    float blockH = BlockHeight(m, visible);
    // Y grows upwards. A 40 unit block in a 100 unit rectangle has 60 to spare, so a fraction of
    // 0.5 puts its top 30 below the rectangle's top; 1 puts it level.
    float top = rect.y + rect.height - (rect.height - blockH) * (1.0f - frac.y);
    float baseline = top - m.ascent;
    m_Quads.clear();
    for (size_t li = 0; li < visible; ++li) {
        const Line& line = lines[li];
        float pen = rect.x + (rect.width - line.width) * frac.x;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            char32_t c = Shown(m_Codepoints[i]);
            if (i > line.first) pen += m.atlas->Kerning(Shown(m_Codepoints[i - 1]), c) * m.k;
            const Glyph& g = m.atlas->Find(c);
            // A glyph with an empty box gets no quad but still moves the pen.
            if (g.max.x > g.min.x && g.max.y > g.min.y)
                m_Quads.push_back({{pen + g.min.x * m.k, baseline + g.min.y * m.k},
                                   {pen + g.max.x * m.k, baseline + g.max.y * m.k},
                                   g.uv});
            pen += g.advance * m.k;
        }
        baseline -= m.lineHeight;
    }
    m_Atlas = m.atlas;
    m_LineCount = int(visible);
    m_ResolvedSize = size;
    m_LaidRect = rect;
    m_LaidPpu = ppu;
    m_LayoutValid = true;
}

float Text::PreferredWidth() {
    if (m_Codepoints.empty()) return 0;
    float ppu = PixelsPerUnit();
    // Nothing wraps here, so the rectangle is not part of the cache check; PreferredHeight has to
    // compare the width as well.
    if (m_PrefWidthValid && ppu == m_PrefWidthPpu) return m_PrefWidth;
    Metrics m = MetricsFor(m_FontSize, false);
    std::vector<Line> lines;
    BreakLines(m, 0, false, lines);
    float w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    m_PrefWidth = w;
    m_PrefWidthPpu = ppu;
    m_PrefWidthValid = true;
    return w;
}

float Text::PreferredHeight() {
    float width = GetRectTransform()->GetRect().width;
    float ppu = PixelsPerUnit();
    if (m_PreferredValid && width == m_PrefForWidth && ppu == m_PrefPpu) return m_PrefHeight;
    Metrics m = MetricsFor(m_FontSize, false);
    std::vector<Line> lines;
    BreakLines(m, width, m_HWrap == HorizontalWrapMode::Wrap, lines);
    m_PrefHeight = BlockHeight(m, lines.size());
    m_PrefForWidth = width;
    m_PrefPpu = ppu;
    m_PreferredValid = true;
    return m_PrefHeight;
}

int Text::LineCount() {
    UpdateLayout();
    return m_LineCount;
}

const std::vector<Text::Quad>& Text::Quads() {
    UpdateLayout();
    return m_Quads;
}

void Text::PopulateMesh(UiMeshBuilder& b, const Canvas&) {
    Color c = DrawColor();
    if (c.a <= 0.0f || m_Codepoints.empty()) return;
    // Must come before m_Atlas is used, which is null until the first layout.
    UpdateLayout();
    if (m_Quads.empty()) return;
    b.Begin(&m_Atlas->Texture(), true);
    for (const Quad& q : m_Quads) b.AddQuad(q.min, q.max, q.uv, c);
}

} // namespace engine::ui
