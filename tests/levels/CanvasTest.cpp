// The canvas flow: four canvases, the game-over latch and delayed switches.
#include "LevelTestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "zimra/levels/CanvasManager.h"
#include "zimra/ui/SuccessMessageUI.h"

using namespace levelstest;

namespace {

// The least a canvas needs from a controller: the level number is fixed at 5, setters drop what
// they are given, and the config is null, so nothing under test may read through it.
struct LevelStandIn : IGameController {
    int CurrentLevelNumber() const override { return 5; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const GameConfig* GetGameConfig() const override { return nullptr; }
    void OnCompleteLevel(bool, int) override {}
};

// Gives the object a RectTransform in place of the plain transform. A null parent makes it a root.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::ui::RectTransform>(name, parent);
}

// Builds an SDK with its database and event managers, then a canvas manager with one canvas for
// each of the four types, kept in a map so that tests can look them up by type.
class Canvases : public ::testing::Test, public World {
protected:
    LevelStandIn controller;
    CanvasManager* manager = nullptr;
    std::map<CanvasType, CanvasEntity*> canvases;

    Canvases() {
        engine.SetStrict(true);
        ZimraSDK::Build([](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            root.RefreshManagersList();
        });
        ZimraSDK::Instance()->SetController(&controller);

        // Lasts to the end of the constructor, so the canvas manager does not awake until its list
        // of canvases is complete.
        engine::Engine::DeferAwakeScope awakes;
        engine::Transform* ui = UiObject("UI", nullptr)->GetTransform();
        manager = engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
        for (CanvasType type : {CanvasType::StartScreen, CanvasType::GameScene, CanvasType::GameOverSuccessScreen,
                                CanvasType::GameOverFailScreen}) {
            // The enum value serves as the index into the name table, so the values have to follow
            // that table's order.
            engine::GameObject* go = UiObject(std::string(EnumNames(type)[int(type)].second), ui);
            go->SetActive(false);
            auto* entity = go->AddComponent<CanvasEntity>();
            entity->m_CanvasType = type;
            engine::Transform* t = go->GetTransform();
            entity->m_CustomText = UiObject("Custom", t)->AddComponent<engine::ui::Text>();
            entity->m_CoinValueText = UiObject("Coins", t)->AddComponent<engine::ui::Text>();
            engine::GameObject* effect = UiObject("CoinEffect", t);
            // The coin effect and the praise below start hidden, so finding them active later
            // proves that the switch turned them on.
            effect->SetActive(false);
            entity->m_CoinEffect = effect;
            engine::GameObject* praise = UiObject("Appreciation", t);
            praise->SetActive(false);
            auto* message = praise->AddComponent<SuccessMessageUI>();
            message->m_MessageTM = UiObject("Text", praise->GetTransform())->AddComponent<engine::ui::Text>();
            entity->m_Appreciation = message;
            manager->m_CanvasEntities.push_back(entity);
            canvases[type] = entity;
        }
    }

    // Asks for the canvas's own active flag, which is what a switch changes, and not for the state
    // of its parents.
    bool Shown(CanvasType type) const { return canvases.at(type)->GetGameObject()->ActiveSelf(); }
    CanvasType Current() const { return manager->CurrentCanvasEntity()->CanvasType(); }
};

TEST_F(Canvases, StartsOnTheStartScreenAndLatchesOnSuccess) {
    // The manager brings up the start screen in its first frame, so the current canvas is checked
    // after one.
    driver.Frame();
    EXPECT_EQ(Current(), CanvasType::StartScreen);
    manager->_Handle_Button_Start();
    EXPECT_EQ(Current(), CanvasType::GameScene);
    EXPECT_FALSE(Shown(CanvasType::StartScreen));

    manager->SwitchCanvas(CanvasType::GameOverSuccessScreen, "", 40);
    CanvasEntity* success = canvases[CanvasType::GameOverSuccessScreen];
    EXPECT_TRUE(Shown(CanvasType::GameOverSuccessScreen));
    EXPECT_FALSE(Shown(CanvasType::GameScene));
    EXPECT_EQ(success->m_CoinValueText->GetText(), "40");
    EXPECT_TRUE(success->m_CoinEffect->ActiveSelf());
    EXPECT_TRUE(success->m_Appreciation->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(success->m_Appreciation->m_MessageTM->GetText().empty());

    // The game is over by now, so three ways out are tried: a direct switch, the start button and
    // a delayed switch. None may take effect. The wait of 0.3 s is longer than the 0.1 s delay, so
    // a delayed switch that got through would show.
    manager->SwitchCanvas(CanvasType::StartScreen, "", 0);
    manager->_Handle_Button_Start();
    manager->SwitchCanvasAfter(CanvasType::GameOverFailScreen, 0.1f, "late", 0);
    driver.Seconds(0.3f);
    EXPECT_EQ(Current(), CanvasType::GameOverSuccessScreen);
    EXPECT_TRUE(manager->IsGameOver());
}

TEST_F(Canvases, DelayedFailureLatchesAtOnceAndShowsOnTime) {
    driver.Frame();
    // The latch closes when the failure is requested, a second before its screen appears. The
    // switch to the game scene falls in between and is refused, which leaves the start screen up
    // until then.
    manager->SwitchCanvasAfter(CanvasType::GameOverFailScreen, 1.0f, "Too few kernels", 0);
    EXPECT_TRUE(manager->IsGameOver());
    manager->SwitchCanvas(CanvasType::GameScene, "", 0);
    EXPECT_EQ(Current(), CanvasType::StartScreen);
    // Checks both sides of the 1 s delay: still the old screen at 0.96 s, the new one by 1.02 s.
    driver.Seconds(0.96f);
    EXPECT_EQ(Current(), CanvasType::StartScreen);
    driver.Seconds(0.06f);
    EXPECT_EQ(Current(), CanvasType::GameOverFailScreen);
    EXPECT_EQ(canvases[CanvasType::GameOverFailScreen]->m_CustomText->GetText(), "Too few kernels");
}

TEST_F(Canvases, TheCurrentCanvasIsNotPaintedAgain) {
    manager->TestCanvasChange(CanvasType::GameOverSuccessScreen);
    // A marker: painting the canvas again would overwrite it with the 99 passed below.
    canvases[CanvasType::GameOverSuccessScreen]->m_CoinValueText->SetText("edited");
    manager->_SwitchCanvas(CanvasType::GameOverSuccessScreen, "", 99);
    EXPECT_EQ(canvases[CanvasType::GameOverSuccessScreen]->m_CoinValueText->GetText(), "edited");
    EXPECT_FALSE(manager->IsGameOver());  // the test switch does not latch
}

TEST_F(Canvases, DuplicateTypesAndMissingCanvasesAreErrors) {
    // Wrapped in a lambda so that the scope closes inside EXPECT_THROW, where the exception can be
    // caught.
    auto twoStarts = [&] {
        engine::Engine::DeferAwakeScope awakes;  // its awakes run, and throw, when it closes
        auto* other = engine::GameObject::Create("Other")->AddComponent<CanvasManager>();
        other->m_CanvasEntities = {canvases[CanvasType::StartScreen], canvases[CanvasType::StartScreen]};
    };
    EXPECT_THROW(twoStarts(), std::logic_error);

    {
        engine::Engine::DeferAwakeScope awakes;
        auto* noStart = engine::GameObject::Create("NoStart")->AddComponent<CanvasManager>();
        // A list without a start screen gets through awake and does not fail until the first frame
        // looks that canvas up.
        noStart->m_CanvasEntities = {canvases[CanvasType::GameScene]};
    }
    EXPECT_THROW(driver.Frame(), std::out_of_range);  // its first frame has no start screen to show
}

} // namespace
