#pragma once
// ui::Text: a UTF-8 label drawn with a font atlas. Size is the line height in
// canvas units; the atlas is rasterised at size x the canvas's pixels per
// unit, so text stays sharp on any screen. Lines break at '\n' and, when
// wrapping, at spaces (a word longer than the line breaks between
// characters). Layout is cached until the text, the font settings or the
// rectangle change.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Font;
class FontAtlas;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string utf8);

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    // Null: the UI system's default font for the style (DejaVu Sans).
    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFont(std::shared_ptr<Font> font);
    FontStyle GetFontStyle() const { return m_Style; }
    void SetFontStyle(FontStyle style);

    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode HorizontalOverflow() const { return m_HWrap; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return m_VWrap; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float s);

    // Best fit: the largest size in [min, max] whose wrapped text fits the
    // rectangle (at least the minimum).
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool on, float minSize = 10, float maxSize = 40);
    // The size actually drawn (after best fit).
    float ResolvedFontSize();

    // Unwrapped width of the longest line; height of the text wrapped at the
    // current width. Canvas units.
    float PreferredWidth();
    float PreferredHeight();
    int LineCount();

    void PopulateMesh(UiMeshBuilder& builder, const Canvas& canvas) override;

    struct Quad {
        Vector2 min, max;
        Vector4 uv;
    };
    // The laid-out glyph quads in local space (for tests and tools).
    const std::vector<Quad>& Quads();

private:
    struct Line {
        size_t first, count;  // range in m_Codepoints
        float width;
    };
    struct Metrics {
        const FontAtlas* atlas;
        float k;  // canvas units per atlas pixel
        float ascent, descent, lineHeight;
    };
    Font& ResolveFont();
    float PixelsPerUnit() const;
    Metrics MetricsFor(float size, bool forDrawing);
    float MeasureWidth(const Metrics& m, size_t first, size_t count) const;
    void BreakLines(const Metrics& m, float maxWidth, bool wrap, std::vector<Line>& out) const;
    float BlockHeight(const Metrics& m, size_t lines) const;
    void Invalidate() { m_LayoutValid = m_PreferredValid = m_PrefWidthValid = false; }
    void UpdateLayout();

    std::string m_Text;
    std::u32string m_Codepoints;
    float m_FontSize = 32;
    std::shared_ptr<Font> m_Font;
    std::shared_ptr<Font> m_Resolved;  // m_Font, or the system font of the style
    FontStyle m_Style = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HWrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VWrap = VerticalWrapMode::Overflow;
    float m_LineSpacing = 1.0f;
    bool m_BestFit = false;
    float m_MinSize = 10, m_MaxSize = 40;

    // Cache
    bool m_LayoutValid = false;
    bool m_PreferredValid = false;
    Rect m_LaidRect{};
    float m_LaidPpu = 0;
    float m_ResolvedSize = 0;
    const FontAtlas* m_Atlas = nullptr;
    std::vector<Quad> m_Quads;
    int m_LineCount = 0;
    float m_PrefWidth = 0;
    float m_PrefHeight = 0;
    float m_PrefForWidth = -1;
    float m_PrefPpu = 0;
    bool m_PrefWidthValid = false;
    float m_PrefWidthPpu = 0;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// Removes the last code point of a UTF-8 string.
void PopLastCodepoint(std::string& utf8);

} // namespace engine::ui
