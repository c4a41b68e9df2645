// Rectangles, anchors, canvas scaling and layout groups.
#include "UiFixture.h"

using namespace uitest;

namespace {

using Layout = UiFixture;

TEST_F(Layout, ScreenCanvasCoversTheScreenInPixels) {
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    auto c = root->GetWorldCorners();
    ExpectNear(Vector2(c[0]), {0, 0});
    ExpectNear(Vector2(c[2]), {720, 1280});

    // Twice the reference width, matching width: scale 2, same canvas size.
    Screen::SetSize(1440, 2560);
    driver.Frame();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    ExpectNear(root->Size(), {720, 1280});
    ExpectNear(Vector2(root->GetWorldCorners()[2]), {1440, 2560});
}

TEST_F(Layout, ScalerMatchesWidthHeightOrABlend) {
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Case {
        float w, h, match, scale;
    } cases[] = {
        {720, 1280, 0.0f, 1.0f},  {1080, 1920, 0.0f, 1.5f}, {1440, 1280, 0.0f, 2.0f},
        {1440, 1280, 1.0f, 1.0f}, {1440, 640, 0.5f, 1.0f},  {360, 1280, 0.5f, 0.70710678f},
    };
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScale(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    }
    scaler->SetScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(3);
    EXPECT_FLOAT_EQ(scaler->ComputeScale(100, 100), 3.0f);
}

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRect) {
    RectTransform* panel = CreateRect("Panel", root, {200, 100});
    // Bottom-right corner, pivot at its own bottom-right, 10 px in.
    panel->SetAnchors({1, 0}, {1, 0});
    panel->SetPivot({1, 0});
    panel->SetAnchoredPosition({-10, 10});
    auto c = panel->GetWorldCorners();
    ExpectNear(Vector2(c[0]), {510, 10});
    ExpectNear(Vector2(c[2]), {710, 110});

    // Stretched child with insets.
    RectTransform* inner = CreateRect("Inner", panel);
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetOffsetMin({5, 5});
    inner->SetOffsetMax({-5, -15});
    ExpectNear(inner->Size(), {190, 80});
    ExpectNear(Vector2(inner->GetWorldCorners()[0]), {515, 15});

    // The parent grows: the child keeps its insets, the panel its corner.
    panel->SetSizeDelta({300, 200});
    ExpectNear(inner->Size(), {290, 180});
    ExpectNear(Vector2(inner->GetWorldCorners()[2]), {705, 195});
    ExpectNear(panel->AnchoredPosition(), {-10, 10});
}

TEST_F(Layout, AnchoredAndLocalPositionsStayInStep) {
    RectTransform* a = CreateRect("A", root, {50, 50});
    a->SetAnchors({0, 1}, {0, 1});  // top-left of the screen
    a->SetAnchoredPosition({100, -100});
    ExpectNear(Vector2(a->Position()), {100, 1180});
    // A world move (a coin flying to a counter) shows in the anchored position.
    a->SetPosition({300, 300, 0});
    ExpectNear(a->AnchoredPosition(), {300, -980});
    // A resized screen keeps the anchored position (so the corner).
    Screen::SetSize(720, 1000);
    driver.Frame();
    ExpectNear(a->AnchoredPosition(), {300, -980});
    ExpectNear(Vector2(a->Position()), {300, 20});
}

TEST_F(Layout, ScreenPointsMapIntoRotatedAndScaledElements) {
    RectTransform* e = CreateRect("E", root, {100, 50});
    e->SetAnchoredPosition({0, 0});  // centred at (360, 640)
    e->SetLocalEulerAngles({0, 0, 90});
    e->SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(e->ScreenPointToLocalPoint({360, 640 + 80}, local));
    ExpectNear(local, {40, 0});
    EXPECT_TRUE(e->ContainsScreenPoint({360, 640 + 80}));
    EXPECT_FALSE(e->ContainsScreenPoint({360 + 80, 640}));
}

TEST_F(Layout, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    RectTransform* list = CreateRect("List", root, {300, 500});
    auto* group = list->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 0});
    group->SetSpacing(5);
    group->SetControlChildSize(true, false);
    group->SetChildForceExpand(true, false);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(CreateRect("Row" + std::to_string(i), list, {50, 40.0f + 10 * i}));
    rows[1]->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(70);  // not controlled: ignored
    UiSystem::Get().UpdateLayout();

    // List spans x 210..510, y 390..890 on screen.
    float top = 890 - 30;
    float ys[] = {top, top - 40 - 5, top - 40 - 5 - 50 - 5};
    for (int i = 0; i < 3; ++i) {
        auto c = rows[size_t(i)]->GetWorldCorners();
        EXPECT_NEAR(c[1].y, ys[i], 1e-3f) << i;      // top edge
        EXPECT_NEAR(c[0].x, 210 + 10, 1e-3f) << i;   // left padding
        EXPECT_NEAR(c[2].x, 510 - 20, 1e-3f) << i;   // expanded to the right padding
    }
    EXPECT_NEAR(group->PreferredSize(1), 30 + 40 + 50 + 60 + 2 * 5, 1e-3f);

    // A content-size fitter grows the list with its rows; hidden rows leave no gap.
    list->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    rows[1]->GetGameObject()->SetActive(false);
    UiSystem::Get().UpdateLayout();
    EXPECT_NEAR(list->Size().y, 30 + 40 + 60 + 5, 1e-3f);
    EXPECT_NEAR(rows[2]->GetWorldCorners()[1].y, rows[0]->GetWorldCorners()[0].y - 5, 1e-3f);
}

TEST_F(Layout, HorizontalGroupSharesLeftoverSpaceByFlexibility) {
    RectTransform* bar = CreateRect("Bar", root, {400, 60});
    auto* group = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetControlChildSize(true, true);
    group->SetSpacing(10);
    RectTransform* a = CreateRect("A", bar, {100, 10});
    RectTransform* b = CreateRect("B", bar, {100, 10});
    auto* la = a->GetGameObject()->AddComponent<LayoutElement>();
    la->SetPreferredWidth(50);
    la->SetFlexibleWidth(1);
    auto* lb = b->GetGameObject()->AddComponent<LayoutElement>();
    lb->SetPreferredWidth(90);
    lb->SetFlexibleWidth(3);
    UiSystem::Get().UpdateLayout();
    // 400 - 10 spacing - 140 preferred = 250 left over, shared 1 : 3.
    EXPECT_NEAR(a->Size().x, 50 + 62.5f, 1e-3f);
    EXPECT_NEAR(b->Size().x, 90 + 187.5f, 1e-3f);
    EXPECT_NEAR(a->Size().y, 10, 1e-3f);  // preferred height = its own size (not flexible)
    EXPECT_NEAR(b->GetWorldCorners()[0].x - a->GetWorldCorners()[2].x, 10, 1e-3f);
}

TEST_F(Layout, TextSizesItsRowInAFittedList) {
    ScrollRect* view = CreateScrollView("View", root, {400, 300});
    RectTransform* content = view->Content();
    Text* t = CreateText("Line", content, "one two three four five six seven", 40);
    UiSystem::Get().UpdateLayout();
    // The row takes the list's width and the wrapped text's height.
    EXPECT_NEAR(RectOf(t)->Size().x, 400, 1e-3f);
    EXPECT_GT(t->LineCount(), 1);
    EXPECT_NEAR(RectOf(t)->Size().y, t->PreferredHeight(), 1e-3f);
    EXPECT_NEAR(content->Size().y, t->PreferredHeight(), 1e-3f);
}

TEST_F(Layout, ElementsNeedARectTransform) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_THROW(plain->AddComponent<ui::Image>(), std::logic_error);
    GameObject* twice = CreateImage("Twice", root)->GetGameObject();
    EXPECT_THROW(twice->AddComponent<Text>(), std::logic_error);
}

} // namespace
