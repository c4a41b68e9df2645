// What the UI hands the renderer: layers, commands, vertices.
#include <cmath>

#include "UiFixture.h"
#include "engine/render/Renderer.h"

using namespace uitest;

namespace {

// Holds one draw list for the whole test, so repeated fills write into the same storage. Fill
// returns a reference into that list: a later Fill changes what an earlier reference shows, so
// values needed for comparison must be copied first.
struct DrawList : UiFixture {
    UiDrawList list;
    const UiDrawLayer& Fill(size_t layer = 0) {
        UiSystem::Get().FillDrawList(list);
        EXPECT_GT(list.layers.size(), layer);
        // at throws when the layer is missing, so a failed expectation above ends the test instead
        // of reading past the vector.
        return list.layers.at(layer);
    }
    // Bounding box of a layer's vertices.
    static Rect Bounds(const UiDrawLayer& l, size_t first = 0, size_t count = size_t(-1)) {
        // Starts with the extremes swapped, so the first vertex replaces both.
        Vector2 lo{1e9f}, hi{-1e9f};
        for (size_t i = first; i < std::min(l.vertices.size(), first + count); ++i) {
            lo = glm::min(lo, Vector2(l.vertices[i].position));
            hi = glm::max(hi, Vector2(l.vertices[i].position));
        }
        return Rect::FromMinMax(lo, hi);
    }
    // Adds up half the absolute cross product of two edges per triangle. The absolute value makes
    // winding irrelevant, but overlapping triangles would be counted twice.
    static float Area(const UiDrawLayer& l) {
        float a = 0;
        for (size_t i = 0; i + 2 < l.indices.size(); i += 3) {
            Vector2 p0(l.vertices[l.indices[i]].position), p1(l.vertices[l.indices[i + 1]].position),
                p2(l.vertices[l.indices[i + 2]].position);
            a += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
        }
        return a;
    }
};

TEST_F(DrawList, ImageIsAQuadInScreenPixelsWithItsTintedColour) {
    ui::Image* img = CreateImage("Box", root, {200, 100}, {1, 0.5f, 0, 1});
    img->SetTintColor({0.5f, 1, 1, 0.5f});
    const UiDrawLayer& l = Fill();
    EXPECT_FALSE(l.worldSpace);
    ASSERT_EQ(l.commands.size(), 1u);
    EXPECT_EQ(l.commands[0].texture, nullptr);
    EXPECT_EQ(l.commands[0].indexCount, 6u);
    EXPECT_EQ(l.vertices.size(), 4u);
    Rect b = Bounds(l);
    // The canvas centre is at (360, 640), so a 200 x 100 image starts at 360 - 100 = 260 and 640 -
    // 50 = 590.
    EXPECT_EQ(b, (Rect{260, 590, 200, 100}));
    // Colour and tint multiply per channel: (1 * 0.5, 0.5 * 1, 0 * 1, 1 * 0.5).
    EXPECT_EQ(l.vertices[0].color, Color(0.5f, 0.5f, 0, 0.5f));
    for (auto& v : l.vertices) EXPECT_EQ(v.position.z, 0.0f);

    img->SetAlpha(0);  // invisible: nothing drawn
    EXPECT_TRUE(Fill().indices.empty());
}

// The full image is 400 x 100 at (160, 590). Filling a quarter from the right keeps x from 160 +
// 300 = 460 and u from 0.75 to 1, so the texture is cut off rather than squeezed. Y grows upwards:
// a tenth from the top starts at 590 + 90 = 680.
TEST_F(DrawList, LinearFillsCutTheQuadAndItsTextureCoordinates) {
    auto texture = std::make_shared<const engine::Image>(8, 8, Color32{255, 255, 255, 255});
    ui::Image* img = CreateImage("Bar", root, {400, 100});
    img->SetTexture(texture);
    img->SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect rect;
        Vector4 uv;
    } cases[] = {
        {FillMethod::Horizontal, int(FillOrigin::Left), 0.25f, {160, 590, 100, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, int(FillOrigin::Right), 0.25f, {460, 590, 100, 100}, {0.75f, 0, 1, 1}},
        {FillMethod::Vertical, int(FillOrigin::Bottom), 0.5f, {160, 590, 400, 50}, {0, 0, 1, 0.5f}},
        {FillMethod::Vertical, int(FillOrigin::Top), 0.1f, {160, 680, 400, 10}, {0, 0.9f, 1, 1}},
    };
    for (const Case& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        const UiDrawLayer& l = Fill();
        EXPECT_EQ(l.commands.at(0).texture, texture.get());
        Rect b = Bounds(l);
        EXPECT_NEAR(b.x, c.rect.x, 1e-3f);
        EXPECT_NEAR(b.y, c.rect.y, 1e-3f);
        EXPECT_NEAR(b.width, c.rect.width, 1e-3f);
        EXPECT_NEAR(b.height, c.rect.height, 1e-3f);
        // The extent of the texture coordinates is compared rather than single vertices, so the
        // order in which the corners are emitted does not matter.
        Vector2 uvMin(1e9f), uvMax(-1e9f);
        for (auto& v : l.vertices) uvMin = glm::min(uvMin, v.uv), uvMax = glm::max(uvMax, v.uv);
        EXPECT_NEAR(uvMin.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(uvMin.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(uvMax.x, c.uv.z, 1e-5f);
        EXPECT_NEAR(uvMax.y, c.uv.w, 1e-5f);
    }
    // An amount of zero must produce no geometry at all, not a quad of zero width.
    img->SetFillAmount(0);
    EXPECT_TRUE(Fill().indices.empty());
    img->SetFillAmount(7);  // clamped
    EXPECT_EQ(img->FillAmount(), 1.0f);
}

// Sliced: the corners keep the border's size in canvas units and their texels
// (so a small panel's rounded corners are not magnified); the rest stretches.
TEST_F(DrawList, SlicedImagesKeepTheirCornersAtTheirSize) {
    auto texture = std::make_shared<const engine::Image>(64, 64, Color32{255, 255, 255, 255});
    ui::Image* img = CreateImage("Button", root, {400, 100});
    img->SetTexture(texture);
    img->SetType(ImageType::Sliced);
    struct Case {
        float border;
        // A border of 16 gives a 3 x 3 grid. With 80 the height of 100 leaves 50 for each corner,
        // so the middle row has no height and 3 x 2 quads remain. Without a border the image is
        // one plain quad.
        size_t quads;
        float corner;  // the bottom-left quad's side in canvas units
    } cases[] = {{16, 9, 16}, {80, 6, 50}, {0, 1, 0}};  // 80: clamped to half the height, the middle row goes
    for (const Case& c : cases) {
        img->SetSliceBorder(c.border);
        const UiDrawLayer& l = Fill();
        ASSERT_EQ(l.indices.size(), c.quads * 6) << "border " << c.border;
        Rect b = Bounds(l);
        EXPECT_NEAR(b.width, 400, 1e-3f);
        EXPECT_NEAR(b.height, 100, 1e-3f);
        // With a border of 0 there is no corner quad to measure.
        if (c.quads == 1) continue;
        Vector2 mn(1e9f), mx(-1e9f), uvMax(-1e9f);
        // Relies on the bottom-left corner being emitted first, as the first four vertices.
        for (int i = 0; i < 4; ++i) {
            const auto& v = l.vertices[size_t(i)];
            mn = glm::min(mn, Vector2(v.position)), mx = glm::max(mx, Vector2(v.position)), uvMax = glm::max(uvMax, v.uv);
        }
        EXPECT_NEAR(mx.x - mn.x, c.corner, 1e-3f) << "border " << c.border;
        EXPECT_NEAR(mx.y - mn.y, c.corner, 1e-3f) << "border " << c.border;
        // A border of 16 on a 64-texel image ends at 16 / 64 = 0.25. The clamped border of 50 must
        // shorten its texture range too, to 50 / 64.
        EXPECT_NEAR(uvMax.x, c.corner / 64.0f, 1e-5f) << "one texel per canvas unit";
    }
}

TEST_F(DrawList, RadialFillCoversItsShareOfTheRectangle) {
    ui::Image* img = CreateImage("Timer", root, {300, 200});
    img->SetType(ImageType::Filled);
    img->SetFillMethod(FillMethod::Radial360);
    for (float amount : {0.05f, 0.125f, 0.3f, 0.5f, 0.75f, 0.99f})
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false}) {
                img->SetFillAmount(amount);
                img->SetFillOrigin(origin);
                img->SetFillClockwise(cw);
                const UiDrawLayer& l = Fill();
                // A wedge of a rectangle: its share of the area depends on
                // the angle and the edges; check the total against an
                // independent sampling of the wedge.
                const float cx = 360, cy = 640, start[] = {-90, 0, 90, 180};
                // Counts points of a 150 x 100 grid that lie inside the wedge; their share times
                // the rectangle's area is the expected area.
                int inside = 0, total = 0;
                for (int y = 0; y < 200; y += 2)
                    for (int x = 0; x < 300; x += 2) {
                        // (210, 540) is the lower-left corner of the 300 x 200 rectangle around
                        // (360, 640), and the added 1 moves each sample to the middle of its 2 x 2
                        // cell.
                        float px = 210 + x + 1.0f, py = 540 + y + 1.0f;
                        float a = std::atan2(py - cy, px - cx) * Mathf::RAD2DEG;
                        // Angles grow anticlockwise, so a clockwise fill measures from the start
                        // angle downwards. From the bottom, -90, a point due left at 180 gives
                        // -270, which wraps to 90: a quarter turn.
                        float rel = cw ? start[origin] - a : a - start[origin];
                        rel = Mathf::Repeat(rel, 360.0f);
                        inside += rel <= amount * 360.0f;
                        ++total;
                    }
                float expected = 300.0f * 200.0f * float(inside) / float(total);
                // The tolerance is 1% of the rectangle, 600 square units, because the grid only
                // approximates the slanted edge of the wedge.
                EXPECT_NEAR(Area(l), expected, 300.0f * 200.0f * 0.01f)
                    << "amount " << amount << " origin " << origin << " cw " << cw;
            }
    // Clockwise from the bottom, a quarter covers the lower-left quadrant.
    img->SetFillAmount(0.25f);
    img->SetFillOrigin(RadialOrigin::Bottom);
    img->SetFillClockwise(true);
    EXPECT_EQ(Bounds(Fill()), (Rect{210, 540, 150, 100}));
}

TEST_F(DrawList, TextUsesTheAtlasAndStaysInsideItsRectangle) {
    Text* t = CreateText("Label", root, "Coins: 1.5K", 40, {400, 80});
    t->SetAlignment(TextAnchor::MiddleCenter);
    const UiDrawLayer& l = Fill();
    ASSERT_EQ(l.commands.size(), 1u);
    const UiDrawCommand& cmd = l.commands[0];
    EXPECT_TRUE(cmd.alphaTexture);
    ASSERT_NE(cmd.texture, nullptr);
    // The string has 11 characters, one of them a space, which leaves 10 quads of 4 vertices.
    EXPECT_EQ(l.vertices.size(), 4u * 10u);  // one quad per visible glyph (not the space)
    Rect b = Bounds(l);
    // The rectangle spans 360 - 200 = 160 to 360 + 200 = 560.
    EXPECT_GE(b.x, 160);
    EXPECT_LE(b.x + b.width, 560);
    EXPECT_NEAR(b.Center().x, 360, 2.0f);  // centred
    EXPECT_GT(b.height, 20);
    // The atlas holds coverage in alpha: some texels are covered.
    bool covered = false;
    for (int y = 0; y < cmd.texture->Height() && !covered; ++y)
        for (int x = 0; x < cmd.texture->Width() && !covered; ++x) covered = cmd.texture->GetPixel(x, y).a > 128;
    EXPECT_TRUE(covered);

    // Texts of one size share one atlas and one command.
    CreateText("Other", root, "More", 40);
    const UiDrawLayer& l2 = Fill();
    EXPECT_EQ(l2.commands.size(), 1u);
}

TEST_F(DrawList, TextWrapsAlignsTruncatesAndFits) {
    Text* t = CreateText("Msg", root, "the quick brown fox jumps over the lazy dog", 30, {200, 400});
    EXPECT_GT(t->LineCount(), 2);
    // Quad positions are relative to the centre of the rectangle, so a width of 200 means -100 to
    // 100 before padding.
    for (auto& q : t->Quads()) {
        EXPECT_GE(q.min.x, -102.0f);  // glyph quads carry a texel of padding
        EXPECT_LE(q.max.x, 102.0f);
    }
    int wrapped = t->LineCount();
    // Without wrapping the text stays on one line and may run past the rectangle, as its preferred
    // width above 200 shows.
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->LineCount(), 1);
    EXPECT_GT(t->PreferredWidth(), 200);
    t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);

    // Two lines fit in 70 units of height at size 30.
    RectOf(t)->SetSizeDelta({200, 70});
    t->SetVerticalOverflow(VerticalWrapMode::Truncate);
    // Truncation drops the lines that do not fit; switching back to overflow must restore the full
    // count, so the layout has to be redone on each change.
    EXPECT_EQ(t->LineCount(), 2);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->LineCount(), wrapped);

    // Best fit: the largest size at which it all fits.
    t->SetBestFit(true, 8, 60);
    float size = t->ResolvedFontSize();
    // At size 30 the text needs more than the two lines that fit, so the fitted size must be
    // smaller, within the given limits of 8 and 60.
    EXPECT_LT(size, 30);
    EXPECT_GE(size, 8);
    // The height of 70 around the centre gives edges at 35 and -35.
    float top = 35, bottom = -35;
    for (auto& q : t->Quads()) {
        EXPECT_LE(q.max.y, top + 0.01f);
        EXPECT_GE(q.min.y, bottom - 1.0f);  // descenders may touch the edge
    }

    // Hard line breaks and characters the atlas lacks ('?').
    t->SetBestFit(false);
    t->SetText("A\nB\n\xE6\x97\xA5");
    // Each of the three lines holds a single character. The escaped bytes count as one, drawn with
    // the substitute glyph, which makes three quads.
    EXPECT_EQ(t->LineCount(), 3);
    EXPECT_EQ(t->Quads().size(), 3u);
}

TEST_F(DrawList, TextIsRasterisedAtTheScreensPixelSize) {
    CreateText("Label", root, "Hi", 32);
    Font& font = *UiSystem::Get().DefaultFont();
    EXPECT_EQ(Fill().commands.at(0).texture, &font.Atlas(32).Texture());
    // Measured before the screen changes, since the next fill overwrites the same layer.
    float height = Bounds(Fill()).height;
    Screen::SetSize(1440, 2560);  // scale 2: same layout in canvas units, twice the pixels
    // A frame has to run before the next fill so that the canvas takes up the new screen size.
    driver.Frame();
    EXPECT_EQ(Fill().commands.at(0).texture, &font.Atlas(64).Texture());
    // The height is not exactly doubled because glyphs are rasterised separately at each size;
    // hence the tolerance of 3 pixels.
    EXPECT_NEAR(Bounds(Fill()).height, 2 * height, 3.0f);
    // Requested sizes snap to certain atlas sizes, here 50 to 48, and large ones are capped, so
    // text does not get a separate atlas for every size.
    EXPECT_EQ(Font::AtlasSizeFor(50), 48);
    EXPECT_EQ(Font::AtlasSizeFor(1000), Font::MAX_ATLAS_PIXELS);
}

// Gives each canvas an image of a different width, so the width alone tells which canvas a layer
// came from.
TEST_F(DrawList, LayersFollowCanvasOrderAndWorldCanvasesComeFirst) {
    CreateImage("A", root, {10, 10});
    Canvas* top = CreateCanvas("Top");
    top->SetSortingOrder(10);
    CreateImage("B", top->GetRectTransform(), {20, 20});
    Canvas* back = CreateCanvas("Back");
    back->SetSortingOrder(-1);
    CreateImage("C", back->GetRectTransform(), {30, 30});
    Canvas* world = CreateCanvas("World", RenderMode::WorldSpace);
    RectTransform* wrt = world->GetRectTransform();
    wrt->SetSizeDelta({200, 100});
    wrt->SetPosition({0, 3, 5});
    // Makes the 200-unit canvas 2 world units wide. The vertices stay in canvas units, and the
    // scale reaches the renderer through the layer's model matrix.
    wrt->SetLocalScale({0.01f, 0.01f, 0.01f});
    CreateImage("Label", wrt, {200, 100});
    Canvas* hidden = CreateCanvas("Hidden");
    CreateImage("D", hidden->GetRectTransform(), {40, 40});
    // An inactive canvas must add no layer, not an empty one, which is why four are expected
    // below.
    hidden->GetGameObject()->SetActive(false);

    UiSystem::Get().FillDrawList(list);
    ASSERT_EQ(list.layers.size(), 4u);
    EXPECT_TRUE(list.layers[0].worldSpace);
    EXPECT_EQ(list.layers[0].model, wrt->LocalToWorldMatrix());
    EXPECT_EQ(Bounds(list.layers[0]), (Rect{-100, -50, 200, 100}));  // canvas-local units
    // Screen canvases by ascending sorting order: Back at -1, the fixture's root canvas, then Top
    // at 10.
    float sizes[] = {30, 10, 20};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bounds(list.layers[size_t(i) + 1]).width, sizes[i]) << i;

    // The renderer gets the same list through the provider the UI registered.
    const FrameData& frame = Renderer::Get().BuildFrame();
    EXPECT_EQ(frame.ui.layers.size(), 4u);
}

TEST_F(DrawList, MaskClipsAndCullsItsChildren) {
    ui::Image* view = CreateImage("Viewport", root, {200, 200});
    view->GetGameObject()->AddComponent<RectMask2D>();
    ui::Image* inside = CreateImage("Inside", view->GetTransform(), {100, 100}, Color::Red());
    ui::Image* outside = CreateImage("Outside", view->GetTransform(), {50, 50}, Color::Blue());
    // 500 units up is outside the mask but still on the screen, so only the mask can be the reason
    // for culling it.
    RectOf(outside)->SetAnchoredPosition({0, 500});
    RectOf(inside)->SetAnchoredPosition({80, 0});
    const UiDrawLayer& l = Fill();
    // The inside child spans x from 390 to 490 and sticks out past the mask's edge at 460, yet
    // keeps its four full vertices: it is left to the clip rectangle, not cut on the CPU.
    EXPECT_EQ(l.vertices.size(), 8u);  // viewport and the inside child; the outside one is culled
    ASSERT_EQ(l.commands.size(), 1u);
    EXPECT_TRUE(l.commands[0].clip);
    // Stored as x, y, width and height, in screen pixels.
    EXPECT_EQ(l.commands[0].clipRect, Vector4(260, 540, 200, 200));
    // The part of the child outside the mask does not take presses.
    EXPECT_EQ(UiSystem::Get().Raycast({455, 640}), inside);
    EXPECT_EQ(UiSystem::Get().Raycast({480, 640}), nullptr);
}

TEST_F(DrawList, FillingAgainReusesTheLayersStorage) {
    for (int i = 0; i < 20; ++i) CreateImage(std::to_string(i).insert(0, "I"), root, {10, 10});
    Fill();
    // The second fill has the same number of vertices, so an unchanged address shows that the
    // buffer was kept and refilled. Replacing the layer would normally move it.
    const UiVertex* data = list.layers[0].vertices.data();
    Fill();
    EXPECT_EQ(list.layers[0].vertices.data(), data);
}

} // namespace
