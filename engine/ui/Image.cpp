/*
 * Turns a sprite, a run-time texture or a plain colour into quads or a triangle fan. The setters
 * keep three values in step: the texture, its UV rectangle and its size in pixels. PopulateMesh
 * reads them on each call, fits the rectangle through DrawRect, then emits one quad, a cut quad,
 * nine slices or a radial wedge. The helpers it calls divide by the rectangle's size, so they
 * depend on its early return for empty rectangles.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui {

void Image::SetSprite(const Sprite& sprite) {
    // Loading comes before any member is assigned, so when it throws the previous sprite stays in
    // place.
    auto texture = Assets::Load<engine::Image>(sprite.image);
    glm::ivec4 px = sprite.PixelRect(*texture);
    m_Uv = sprite.UvRect(*texture);
    m_NativeSize = {float(px.z), float(px.w)};
    m_Texture = std::move(texture);
    m_Sprite = sprite;
}

void Image::ClearSprite() {
    m_Sprite.reset();
    m_Texture.reset();
    m_Uv = {0, 0, 1, 1};
    m_NativeSize = Vector2(0);
}

void Image::SetTexture(std::shared_ptr<const engine::Image> texture, Vector4 uvRect) {
    m_Sprite.reset();
    m_Uv = uvRect;
    // Must run before the move below, which leaves the parameter null. The size covers just the UV
    // part: a 256 pixel wide texture with u from 0.25 to 0.75 gives 128.
    m_NativeSize = texture ? Vector2(float(texture->Width()) * (uvRect.z - uvRect.x),
                                     float(texture->Height()) * (uvRect.w - uvRect.y))
                           : Vector2(0);
    m_Texture = std::move(texture);
}

Vector2 Image::NativeSize() const { return m_NativeSize; }

void Image::SetNativeSize() {
    // Without a known size the rectangle keeps its current one instead of collapsing to zero.
    if (m_NativeSize.x <= 0 || m_NativeSize.y <= 0) return;
    RectTransform* rt = GetRectTransform();
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, m_NativeSize.x);
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, m_NativeSize.y);
}

Rect Image::DrawRect() const {
    Rect r = GetRectTransform()->GetRect();
    // A plain colour has no native size, so preserve-aspect has no effect on it; the test also
    // keeps the divisions below away from zero.
    if (!m_PreserveAspect || m_NativeSize.x <= 0 || m_NativeSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = m_NativeSize.x / m_NativeSize.y;
    float rectAspect = r.width / r.height;
    // The sprite is relatively wider than the rectangle, so width is the limit and the spare
    // height is split evenly. A 200x100 sprite in a 100x100 rectangle gets h = 50 and moves up by
    // 25.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
}

void Image::PopulateMesh(UiMeshBuilder& b, const Canvas&) {
    Color c = DrawColor();
    if (c.a <= 0.0f) return;
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    b.Begin(m_Texture.get(), false);
    // Sliced is handled before the fill tests, so the fill amount has no effect on it.
    if (m_Type == ImageType::Sliced) {
        AddSliced(b, r, c);
        return;
    }
    // A full fill takes the plain quad path, whatever its method or origin.
    if (m_Type == ImageType::Simple || m_FillAmount >= 1.0f) {
        b.AddQuad(r.Min(), r.Max(), m_Uv, c);
        return;
    }
    if (m_FillAmount <= 0.0f) return;
    Vector2 mn = r.Min(), mx = r.Max();
    Vector4 uv = m_Uv;
    switch (m_FillMethod) {
    case FillMethod::Horizontal: {
        // Position and UV are cut by the same fraction, so the sprite is cropped rather than
        // squashed. With width 200 and amount 0.25, a left origin keeps the first 50 units and the
        // first quarter of u; a right origin keeps the last ones.
        float w = r.width * m_FillAmount, du = (uv.z - uv.x) * m_FillAmount;
        if (m_FillOrigin == int(FillOrigin::Right)) {
            mn.x = mx.x - w;
            uv.x = uv.z - du;
        } else {
            mx.x = mn.x + w;
            uv.z = uv.x + du;
        }
        b.AddQuad(mn, mx, uv, c);
        break;
    }
    case FillMethod::Vertical: {
        float h = r.height * m_FillAmount, dv = (uv.w - uv.y) * m_FillAmount;
        if (m_FillOrigin == int(FillOrigin::Top)) {
            mn.y = mx.y - h;
            uv.y = uv.w - dv;
        } else {
            mx.y = mn.y + h;
            uv.w = uv.y + dv;
        }
        b.AddQuad(mn, mx, uv, c);
        break;
    }
    case FillMethod::Radial360: AddRadial(b, r, c); break;
    }
}

void Image::AddSliced(UiMeshBuilder& b, const Rect& r, const Color& c) const {
    if (m_SliceBorder <= 0 || m_NativeSize.x <= 0 || m_NativeSize.y <= 0) {
        b.AddQuad(r.Min(), r.Max(), m_Uv, c);
        return;
    }
    // The border in canvas units, at most half the rectangle (then the corners meet).
    const float border = std::min({m_SliceBorder, r.width * 0.5f, r.height * 0.5f});
    // Uses the limited border, so a texel still covers one unit when the corners are cut short. A
    // border of 20 in a 100x30 rectangle becomes 15, and on a 60 pixel wide sprite with full UVs
    // du is 0.25.
    const float du = (m_Uv.z - m_Uv.x) * border / m_NativeSize.x;
    const float dv = (m_Uv.w - m_Uv.y) * border / m_NativeSize.y;
    const float xs[4] = {r.x, r.x + border, r.x + r.width - border, r.x + r.width};
    const float ys[4] = {r.y, r.y + border, r.y + r.height - border, r.y + r.height};
    const float us[4] = {m_Uv.x, m_Uv.x + du, m_Uv.z - du, m_Uv.z};
    const float vs[4] = {m_Uv.y, m_Uv.y + dv, m_Uv.w - dv, m_Uv.w};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // When the corners meet, the middle row or column has no extent and is skipped; in the
            // 100x30 case the two inner ys coincide.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            b.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j], us[i + 1], vs[j + 1]}, c);
        }
}

// A wedge of the rectangle around its centre, as a triangle fan whose rim
// follows the rectangle's edges (split at the corners, so it is exact).
void Image::AddRadial(UiMeshBuilder& b, const Rect& r, const Color& color) const {
    constexpr float TAU = 2.0f * Mathf::PI;
    static constexpr std::array<float, 4> START{-0.5f * Mathf::PI, 0.0f, 0.5f * Mathf::PI, Mathf::PI};
    float start = START[size_t(std::clamp(m_FillOrigin, 0, 3))];
    float sweep = m_FillAmount * TAU;
    // Angles grow counter-clockwise, so a clockwise fill steps back by the sweep and still runs
    // from a0 up to a1. This keeps the triangle winding the same both ways. Bottom, clockwise,
    // amount 0.25 gives -180 to -90 degrees, the lower left quarter.
    float a0 = m_Clockwise ? start - sweep : start;
    float a1 = a0 + sweep;

    Vector2 centre = r.Center();
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    auto rim = [&](float a) {
        float cs = std::cos(a), sn = std::sin(a);
        // The ray leaves through whichever edge it meets first, hence the smaller distance. A ray
        // parallel to an edge pair gets a huge distance instead of a division by zero.
        float t = std::min(std::fabs(cs) > 1e-7f ? hw / std::fabs(cs) : 1e30f,
                           std::fabs(sn) > 1e-7f ? hh / std::fabs(sn) : 1e30f);
        return centre + Vector2(cs, sn) * t;
    };
    auto uvAt = [&](Vector2 p) {
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        return Vector2(m_Uv.x + (m_Uv.z - m_Uv.x) * fx, m_Uv.y + (m_Uv.w - m_Uv.y) * fy);
    };

    // Room for the two ends and at most four corners.
    std::array<float, 6> angles{};
    size_t n = 0;
    angles[n++] = a0;
    float phi = std::atan2(hh, hw);
    for (float corner : {phi, Mathf::PI - phi, Mathf::PI + phi, TAU - phi}) {
        // Shifts the corner by whole turns to just after a0, so it can be compared with a1. For a
        // square and the wedge -180 to -90, the corner at 225 becomes -135 and is kept, while 45,
        // 135 and 315 (now -45) fall outside.
        float a = corner;
        while (a <= a0) a += TAU;
        while (a > a0 + TAU) a -= TAU;
        if (a < a1) angles[n++] = a;
    }
    // Shifting can put the corners out of order, and an unsorted rim would make the fan fold over
    // itself. Index 0 holds a0 and stays put.
    for (size_t i = 2; i < n; ++i)
        for (size_t j = i; j > 1 && angles[j] < angles[j - 1]; --j) std::swap(angles[j], angles[j - 1]);
    angles[n++] = a1;

    uint32_t c = b.AddVertex(centre, uvAt(centre), color);
    Vector2 prev = rim(angles[0]);
    uint32_t iPrev = b.AddVertex(prev, uvAt(prev), color);
    for (size_t i = 1; i < n; ++i) {
        Vector2 p = rim(angles[i]);
        uint32_t ip = b.AddVertex(p, uvAt(p), color);
        b.AddTriangle(c, iPrev, ip);
        iPrev = ip;
    }
}

} // namespace engine::ui
