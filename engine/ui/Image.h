#pragma once
// ui::Image: a sprite (or plain colour) drawn in the element's rectangle.
// (engine::Image is the pixel image from engine/assets; this is the widget.)
//
// Simple: the whole sprite stretched over the rectangle (or fitted inside it
// with preserve-aspect). Filled: only the fill amount (0..1) of it, cut
// horizontally, vertically or as a radial wedge around the centre; used for
// progress bars, timers and meters. Sliced: the sprite cut in nine by a
// border (in the sprite's pixels): the corners keep that size in canvas units,
// so a small rounded panel stretched over a wide button keeps crisp corners and
// edges (each texel drawn at its own size at the reference resolution); the
// edges stretch along one axis and the middle along both.
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Image;
}

namespace engine::ui {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left, Right; Vertical: Bottom, Top;
// Radial360: Bottom, Right, Top, Left (the edge the wedge grows from).
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
public:
    // Loads the sprite's image through the asset library (AssetError naming
    // the file when it cannot).
    void SetSprite(const Sprite& sprite);
    void ClearSprite();
    const std::optional<Sprite>& GetSprite() const { return m_Sprite; }
    // A texture made at run time (or shared), with its texture-coordinate rect.
    void SetTexture(std::shared_ptr<const engine::Image> texture, Vector4 uvRect = {0, 0, 1, 1});
    const engine::Image* Texture() const { return m_Texture.get(); }
    Vector4 UvRect() const { return m_Uv; }

    ImageType Type() const { return m_Type; }
    void SetType(ImageType t) { m_Type = t; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod m) { m_FillMethod = m; }
    // 0 = left / bottom (linear fills), or a RadialOrigin value.
    int GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    void SetFillOrigin(FillOrigin origin) { m_FillOrigin = int(origin); }
    void SetFillOrigin(RadialOrigin origin) { m_FillOrigin = int(origin); }
    bool FillClockwise() const { return m_Clockwise; }
    void SetFillClockwise(bool cw) { m_Clockwise = cw; }
    // Plain get/set pair so tweens can bind it; clamped to 0..1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Mathf::Clamp01(amount); }

    // The Sliced border in sprite pixels (the same on all four sides).
    float SliceBorder() const { return m_SliceBorder; }
    void SetSliceBorder(float pixels) { m_SliceBorder = std::max(0.0f, pixels); }

    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on) { m_PreserveAspect = on; }
    // Sizes the rectangle to the sprite's pixels (in canvas units).
    void SetNativeSize();
    // Sprite size in pixels, zero without one.
    Vector2 NativeSize() const;

    void PopulateMesh(UiMeshBuilder& builder, const Canvas& canvas) override;

private:
    Rect DrawRect() const;
    void AddRadial(UiMeshBuilder& b, const Rect& r, const Color& c) const;
    void AddSliced(UiMeshBuilder& b, const Rect& r, const Color& c) const;

    std::optional<Sprite> m_Sprite;
    std::shared_ptr<const engine::Image> m_Texture;
    Vector4 m_Uv{0, 0, 1, 1};
    Vector2 m_NativeSize{0};
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_Clockwise = true;
    float m_FillAmount = 1.0f;
    float m_SliceBorder = 0.0f;
    bool m_PreserveAspect = false;
};

} // namespace engine::ui
