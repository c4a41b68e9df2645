// UI properties are plain get/set pairs the tween engine binds.
#include "UiFixture.h"
#include "engine/tween/Tween.h"

using namespace uitest;

namespace {

using TweenBinding = UiFixture;

// Runs four one-second linear tweens side by side, two on the transform and two on the image, each
// bound through a getter and setter.
TEST_F(TweenBinding, AnchoredPositionSizeColourAndFillTween) {
    ui::Image* coin = CreateImage("Coin", root, {40, 40});
    RectTransform* rt = RectOf(coin);
    coin->SetType(ImageType::Filled);
    coin->SetFillAmount(0);
    Tween::To(rt, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Vector2(200, -100), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To(rt, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, Vector2(80, 80), 1.0f).SetEase(Ease::Linear);
    Tween::To(coin, &ui::Image::FillAmount, &ui::Image::SetFillAmount, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(coin, &Graphic::GetAlpha, &Graphic::SetAlpha, 0.0f, 1.0f).SetEase(Ease::Linear);
    driver.Seconds(0.5f);
    // Half way, x has gone from 0 to 100 of 200 and the size from 40 to 60 of 80. One 0.02 s frame
    // moves x by 4, so a tolerance of 1 does not hide a missed frame.
    ExpectNear(rt->AnchoredPosition(), {100, -50}, 1.0f);
    ExpectNear(rt->SizeDelta(), {60, 60}, 1.0f);
    EXPECT_NEAR(coin->FillAmount(), 0.5f, 0.03f);
    EXPECT_NEAR(coin->GetAlpha(), 0.5f, 0.03f);
    driver.Seconds(0.6f);
    ExpectNear(rt->AnchoredPosition(), {200, -100});
    // The screen centre (360, 640) plus the anchored (200, -100).
    ExpectNear(Vector2(rt->Position()), {560, 540});  // screen pixels follow
    EXPECT_EQ(coin->FillAmount(), 1.0f);
    EXPECT_EQ(coin->GetAlpha(), 0.0f);
}

} // namespace
