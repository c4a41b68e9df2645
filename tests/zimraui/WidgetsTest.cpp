// HUD counters, level labels, progress bars and the success message.
#include <set>

#include "UiTestWorld.h"
#include "engine/ui/ProgressBar.h"
#include "zimra/ui/CoinsCount.h"
#include "zimra/ui/GameStartPanelUI.h"
#include "zimra/ui/LevelNumberGUI.h"
#include "zimra/ui/LevelNumberUI.h"
#include "zimra/ui/LevelProgressBar.h"
#include "zimra/ui/SimpleUI.h"
#include "zimra/ui/SuccessMessageUI.h"
#include "zimra/ui/ZimraProgressBar.h"

using namespace uitest;

namespace {

class Widgets : public ::testing::Test, public UiWorld {
protected:
    // The object's active state is set before the component is added. Passing false lets a test
    // connect the widget's fields first and make the first showing happen when it chooses.
    template <class T>
    T* Widget(const char* name, bool active = true) {
        engine::GameObject* go = UiObject(name, canvas);
        go->SetActive(active);
        return go->AddComponent<T>();
    }
};

// Ten changes of 150 within one frame give 1500, shown as "1.5K". The texts follow at once, while
// the punch animation runs once for the whole burst.
TEST_F(Widgets, CurrencyPanelPunchesOncePerBurstOfCoinChanges) {
    auto* counter = Widget<CoinsCount>("CoinsCount");
    counter->m_CoinText = Label("Text", counter->GetTransform());
    // The counter gets a frame to start before the balance changes.
    driver.Frame();
    engine::Transform* label = panel->CurrencyText->GetTransform();
    const engine::Vector3 resting = label->LocalScale();

    for (int i = 0; i < 10; ++i) currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 150);
    EXPECT_EQ(panel->CurrencyText->GetText(), "1.5K");
    EXPECT_EQ(counter->m_CoinText->GetText(), "1.5K");
    int punchingFrames = 0;
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        driver.Frame();
        // Adds one for each frame spent punching. A 0.15 s punch covers 7.5 frames, so 8 in
        // practice and 9 at most; ten in a row would fill the whole 30.
        punchingFrames += panel->IsPunching();
        moved = moved || label->LocalScale() != resting;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(punchingFrames, 9);  // one 0.15 s punch at 0.02 s a frame, not ten
    // The scale must return exactly to where it was, or repeated punches would slowly resize the
    // label.
    EXPECT_EQ(label->LocalScale(), resting);

    // A star change refreshes the counter but does not punch the panel.
    currency->SetCurrencyCount(Bindings::Currency::Coin, 2340000);  // punches once more
    // Long enough for this punch to finish, so that the check after the star change cannot mistake
    // it for a new one.
    driver.Seconds(0.4f);
    // Planted so that the right text below proves the counter was rewritten and not merely left
    // alone.
    counter->m_CoinText->SetText("stale");
    currency->IncrementCurrencyCountBy(Bindings::Currency::Star, 1);
    EXPECT_FALSE(panel->IsPunching());
    EXPECT_EQ(counter->m_CoinText->GetText(), "2.3M");

    // Hidden, the panel keeps following the balance.
    panel->GetGameObject()->SetActive(false);
    // An inactive panel must still take the update, otherwise it would show an old balance when
    // opened again. Below 1000 the number has no suffix.
    currency->SetCurrencyCount(Bindings::Currency::Coin, 999);
    EXPECT_EQ(panel->CurrencyText->GetText(), "999");
}

// Levels 1 and 2 give one fixed message; from level 3 on it is drawn from the list.
TEST_F(Widgets, SuccessMessagePraisesEarlyLevelsAlike) {
    auto* message = Widget<SuccessMessageUI>("Success", false);
    message->m_MessageTM = Label("Text", message->GetTransform());
    // Shows the message repeatedly at one level and gathers the different texts. The text is
    // chosen on activation, so no frame is needed between showings.
    auto showings = [&](int level, int times) {
        controller.level = level;
        std::set<std::string> seen;
        for (int i = 0; i < times; ++i) {
            message->GetGameObject()->SetActive(true);
            seen.insert(message->m_MessageTM->GetText());
            message->GetGameObject()->SetActive(false);
        }
        return seen;
    };
    EXPECT_EQ(showings(1, 20), std::set<std::string>{"AMAZING!"});
    EXPECT_EQ(showings(2, 20), std::set<std::string>{"AMAZING!"});
    // The sets must be equal, so each phrase has to turn up and nothing else may. Many draws make
    // a miss unlikely: with ten equally likely phrases, a given one is missed with chance 0.9^200,
    // below one in a billion.
    std::set<std::string> later = showings(3, 200);
    EXPECT_EQ(later, std::set<std::string>(message->m_Appreciations.begin(), message->m_Appreciations.end()));

    // With nothing to draw from, the text stays as it was instead of failing or going blank.
    message->m_Appreciations.clear();
    message->m_MessageTM->SetText("kept");
    EXPECT_EQ(showings(7, 1), std::set<std::string>{"kept"});
}

TEST_F(Widgets, LevelLabelsShowTheControllersLevel) {
    controller.level = 12;
    // The authored text is a template: each # becomes the level, and a text without one is left as
    // it is.
    const std::pair<const char*, const char*> templates[] = {{"#", "12"}, {"Lv #/#", "Lv 12/12"}, {"none", "none"}};
    for (auto [authored, shown] : templates) {
        engine::ui::Text* text = Label("Gui", canvas, authored);
        text->GetGameObject()->AddComponent<LevelNumberGUI>();
        // The label reads the level when it starts, in its first frame.
        driver.Frame();
        EXPECT_EQ(text->GetText(), shown);
        controller.level = 13;  // read once
        driver.Frame();
        EXPECT_EQ(text->GetText(), shown);
        // Put back for the next template and for the "Level 12" check after the loop.
        controller.level = 12;
    }

    auto* number = Widget<LevelNumberUI>("LevelNumber", false);
    number->m_LevelTM = Label("Text", number->GetTransform());
    // This label is filled on activation, so it is right without a frame in between.
    number->GetGameObject()->SetActive(true);
    EXPECT_EQ(number->m_LevelTM->GetText(), "Level 12");
}

// The bar moves toward its target by 10 a frame: nine frames reach 90 and the tenth 100.
TEST_F(Widgets, LevelProgressBarStepsTenPerFrameAndRefusesADenominatorOfZero) {
    auto* level = Widget<LevelProgressBar>("LevelProgress");
    auto* barObject = UiObject("Bar", canvas);
    auto* bar = barObject->AddComponent<engine::ui::ProgressBar>();
    level->progressBarObj = barObject;
    level->denominator = 100;
    driver.Frame();
    level->SetNumerator(100);
    driver.Frames(9);
    EXPECT_FLOAT_EQ(bar->Value(), 90.0f);
    // A second driver on the same engine. Its frame is over twelve times longer, yet the bar still
    // advances by 10.
    engine::HeadlessDriver slow(engine, 0.25f);  // the step does not follow the frame time
    slow.Frame();
    EXPECT_FLOAT_EQ(bar->Value(), 100.0f);
    // 100 - 50 = 50, and the bar walks down in the same steps, taking five frames.
    level->IncrementNumeratorBy(-50);
    driver.Frames(5);
    EXPECT_FLOAT_EQ(bar->Value(), 50.0f);

    EXPECT_THROW(level->SetDenominator(0), std::invalid_argument);
    auto* broken = Widget<LevelProgressBar>("Broken");
    broken->progressBarObj = barObject;
    // Set on the field, so the setter's check is bypassed and the zero is caught when the
    // component starts. The error names the object's path, which tells a scene's author which bar
    // to correct.
    broken->denominator = 0;
    try {
        driver.Frame();
        ADD_FAILURE() << "started with a denominator of 0";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Canvas/Broken"), std::string::npos) << e.what();
    }
}

// Going from 0.4 to 0.4 still takes the full second: no callback at 0.96 s, one at 1.02 s. Callers
// can therefore rely on the callback's timing whatever the distance.
TEST_F(Widgets, ProgressToTakesOneSecondEvenWithoutDistance) {
    auto* bar = Widget<ZimraProgressBar>("Progress");
    bar->m_FillImage = UiObject("Fill", bar->GetTransform())->AddComponent<engine::ui::Image>();
    bar->SetProgressTo(0.4f);
    EXPECT_FLOAT_EQ(bar->m_FillImage->FillAmount(), 0.4f);
    int called = 0;
    bar->ProgressTo(0.4f, [&] { ++called; });
    driver.Seconds(0.96f);
    EXPECT_EQ(called, 0);
    driver.Seconds(0.06f);
    EXPECT_EQ(called, 1);
    // The callback is optional. Halfway the fill has moved on from 0.4, and just past one second
    // it is full.
    bar->ProgressTo(1.0f, nullptr);
    driver.Seconds(0.5f);
    EXPECT_GT(bar->m_FillImage->FillAmount(), 0.4f);
    driver.Seconds(0.52f);
    EXPECT_FLOAT_EQ(bar->m_FillImage->FillAmount(), 1.0f);
}

// The click handler is called directly, and the switch of screens is checked without running a
// frame.
TEST_F(Widgets, StartPanelButtonShowsTheGameScreen) {
    auto* ui = ZimraSDK::Instance()->GetManager<UIManager>();
    auto* start = Widget<GameStartPanelUI>("StartPanel");
    auto* hud = Widget<SimpleUI>("Hud");
    start->m_ApplicableCanvasScreens = {Bindings::GameCanvasScreenTypes::StartScreen};
    hud->m_ApplicableCanvasScreens = {Bindings::GameCanvasScreenTypes::GameScreen};
    // The screens' types and the canvas parent are set before the manager loads its configuration,
    // which needs them to know which panel belongs to which screen.
    ui->m_CanvasParent = canvas;
    ui->LoadConfigurations();
    ui->Init();
    ui->ShowCanvasScreen(Bindings::GameCanvasScreenTypes::StartScreen);
    start->HandleBtnClick();
    EXPECT_EQ(ui->CurrentScreenType(), Bindings::GameCanvasScreenTypes::GameScreen);
    EXPECT_FALSE(start->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hud->GetGameObject()->ActiveSelf());
}

} // namespace
