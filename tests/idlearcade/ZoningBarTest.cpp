// The zoning bar: the band's elements and their looks, the icons, and the
// handler's fill for bands of 5 and 10.
#include <gtest/gtest.h>

#include "IdleWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "zimra/idlearcade/zoning/ZoningBarManager.h"
#include "zimra/idlearcade/zoning/ZoningHandler.h"
#include "zimra/ui/UiTemplates.h"

using namespace idletest;

namespace {

// Creates the object with a RectTransform in place of the plain transform. A null parent makes it
// a root, as for the canvas.
engine::GameObject* UiObject(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
}

// Wires up by hand the parts that a prefab would bring. The bar gets its elements through the
// registered template, the handler test calls this directly.
ZoningElement* Element(engine::GameObject& root) {
    auto* e = root.AddComponent<ZoningElement>();
    e->m_Inactive = UiObject("Inactive", root.GetTransform());
    e->m_Active = UiObject("Active", root.GetTransform());
    e->m_Highlight = UiObject("Highlight", root.GetTransform());
    e->m_LevelNumber = UiObject("Number", root.GetTransform())->AddComponent<engine::ui::Text>();
    return e;
}

// "I" inactive, "A" active, "H" highlighted, per element.
std::string Looks(const std::vector<engine::Ref<IZoningElement>>& elements) {
    std::string s;
    for (auto& ref : elements) {
        auto* e = static_cast<ZoningElement*>(ref.Get());
        // The highlight is tested first, so an element with both parts switched on still counts as
        // highlighted.
        s += e->m_Highlight->ActiveSelf() ? 'H' : e->m_Active->ActiveSelf() ? 'A' : 'I';
    }
    return s;
}

// Each number is followed by a space, the last one too, hence the trailing space in the expected
// strings.
std::string Numbers(const std::vector<engine::Ref<IZoningElement>>& elements) {
    std::string s;
    for (auto& ref : elements) s += static_cast<ZoningElement*>(ref.Get())->m_LevelNumber->GetText() + " ";
    return s;
}

class ZoningTest : public IdleTest {
protected:
    void SetUp() override {
        IdleTest::SetUp();
        // The check keeps the template from being registered again when SetUp runs for the next
        // test.
        if (!UiTemplates::Has("TestZoningElement")) UiTemplates::Register("TestZoningElement", [](engine::GameObject& r) { Element(r); });
        canvas = UiObject("Canvas", nullptr)->GetTransform();
        canvas->GetGameObject()->AddComponent<engine::ui::Canvas>();
    }
    ZoningBarManager* Bar(int band, int override = ZoningBarManager::NO_OVERRIDE, int icons = 0) {
        auto* bar = UiObject("ZoningBar", canvas)->AddComponent<ZoningBarManager>();
        bar->ZoningElementPrefab = "TestZoningElement";
        bar->m_ZoningElementParent = bar->GetTransform();
        bar->m_ZoningBandCount = band;
        bar->m_OverrideCurrentLevelNumber = override;
        bar->m_IconSprites.resize(size_t(icons));
        // Init builds the elements from the fields above, so it has to come last.
        bar->Init();
        return bar;
    }
    engine::Transform* canvas = nullptr;
};

TEST_F(ZoningTest, TheBarBuildsTheBandOfTheLevel) {
    ZoningBarManager* five = Bar(5, 7);
    // Level 7 falls in the second band of five, which starts at (7 - 1) / 5 * 5 + 1 = 6. It is the
    // second element there: one active before it, the rest inactive.
    EXPECT_EQ(Numbers(five->Elements()), "6 7 8 9 10 ");
    EXPECT_EQ(Looks(five->Elements()), "AHIII");
    ZoningBarManager* ten = Bar(10, 13);
    EXPECT_EQ(Numbers(ten->Elements()), "11 12 13 14 15 16 17 18 19 20 ");
    EXPECT_EQ(Looks(ten->Elements()), "AAHIIIIIII");
    // A band of zero gives an empty bar instead of a failing division.
    EXPECT_TRUE(Bar(0, 3)->Elements().empty());
}

TEST_F(ZoningTest, WithoutAnOverrideTheBarShowsTheControllersWorld) {
    controller.level = 7;
    ZoningBarManager* bar = Bar(5);
    EXPECT_EQ(bar->CurrentLevelNumber(), 7);
    EXPECT_EQ(Numbers(bar->Elements()), "6 7 8 9 10 ");
}

TEST_F(ZoningTest, TheIconsShowThisBandAndTheNext) {
    // With three icons the band index (level - 1) / 5 picks icon index % 3 + 1. Level 11 is in
    // band 2 and shows 3, then wraps to 1; level 16 is in band 3 and starts again at 1.
    for (auto [level, from, to] : {std::tuple{1, 1, 2}, {5, 1, 2}, {11, 3, 1}, {15, 3, 1}, {16, 1, 2}}) {
        ZoningBarManager* bar = Bar(5, level, 3);
        EXPECT_EQ(bar->FromIconNumber(), from) << level;
        EXPECT_EQ(bar->ToIconNumber(), to) << level;
    }
}

// The target is the element's zero-based place divided by band - 1, and the fill starts one
// element earlier. Level 13 in a band of ten is at place 2, so it runs from 1/9 to 2/9. The first
// element has nothing before it and both values are 0.
TEST_F(ZoningTest, TheHandlerFillsToTheCurrentElementForAnyBandLength) {
    struct Case {
        int band, level;
        float start, target;
        std::string before, after;
    } cases[] = {
        {5, 7, 0.0f, 0.25f, "AIIII", "AHIII"},
        {5, 1, 0.0f, 0.0f, "IIIII", "HIIII"},
        {5, 5, 0.75f, 1.0f, "AAAAI", "AAAAH"},
        {10, 13, 1.0f / 9, 2.0f / 9, "AAIIIIIIII", "AAHIIIIIII"},
        {10, 20, 8.0f / 9, 1.0f, "AAAAAAAAAI", "AAAAAAAAAH"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("band " + std::to_string(k.band) + " level " + std::to_string(k.level));
        engine::GameObject* go = UiObject("Handler", canvas);
        // Kept inactive while its fields are filled in, so the handler first sees them complete
        // when it is activated below.
        go->SetActive(false);
        auto* handler = go->AddComponent<ZoningHandler>();
        handler->m_ZoningBand = k.band;
        handler->m_LevelOverride = k.level;
        for (int i = 0; i < k.band; ++i) handler->m_ZoningElements.emplace_back(Element(*UiObject("E", go->GetTransform())));
        handler->m_ProgressionImage = UiObject("Fill", go->GetTransform())->AddComponent<engine::ui::Image>();
        go->SetActive(true);
        EXPECT_NEAR(handler->m_ProgressionImage->FillAmount(), k.start, 1e-5f);
        EXPECT_NEAR(handler->FillAmountTarget(), k.target, 1e-5f);
        // No frame has run yet: the elements before the current one are already active, but the
        // current one still looks inactive.
        EXPECT_EQ(Looks(handler->ZoningElements()), k.before);
        Driver().Frames(60);  // 1.2 s at 0.3 a second covers any one step
        EXPECT_TRUE(handler->FillDone());
        EXPECT_NEAR(handler->m_ProgressionImage->FillAmount(), k.target, 1e-5f);
        // The highlight appears only once the fill has arrived. The longest way here, 0.25, takes
        // about 0.83 s at that speed.
        EXPECT_EQ(Looks(handler->ZoningElements()), k.after);
    }
}

} // namespace
