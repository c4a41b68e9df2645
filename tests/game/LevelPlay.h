/*
 * Free functions that a test calls in a fixed order on one GameSession: LoadGame, then TapStart,
 * then Play. They keep no state of their own between calls; the session's engine and driver carry
 * everything. Play reads the corn master after each frame and takes the verdict from the screen
 * the UI manager shows.
 */
#pragma once
// Plays the shipped game headless: loads the level scene, taps start, and
// feeds the pointer from an autopilot until the level ends.
#include <functional>

#include "GameSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/popcorn/Autopilot.h"
#include "game/popcorn/CornMaster.h"
#include "zimra/sdk/UIManager.h"

namespace gametest {

// Corners 0 and 2 are diagonal, so their midpoint is the centre. The object must have a
// RectTransform, because the cast is unchecked.
inline engine::Vector2 ScreenCentre(engine::GameObject* go) {
    auto* rt = static_cast<engine::ui::RectTransform*>(go->GetTransform());
    auto corners = rt->GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

// If time runs out, `ended` stays false and `success` says nothing about the level.
struct PlayResult {
    bool ended = false;
    bool success = false;
    float seconds = 0;
};

// Loads "Game" (the level for the saved number, or overrideLevel) and waits for the start screen.
inline void LoadGame(GameSession& s, int overrideLevel = 0) {
    Popcorn::Content::RegisterGame();
    s.engine.Service<Popcorn::Content::GameOptions>().overrideLevel = overrideLevel;
    engine::SceneManager::LoadScene(Popcorn::Content::GAME_SCENE);
    s.driver.Frames(2);
}

inline void TapStart(GameSession& s) {
    engine::GameObject* button = engine::GameObject::Find("StartButton");
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(button, nullptr);
    engine::Vector2 p = ScreenCentre(button);
    s.driver.Press(p);
    s.driver.Frame();
    s.driver.Release();
    s.driver.Frames(2);
}

inline PlayResult Play(GameSession& s, Popcorn::Autopilot pilot, float maxSeconds,
                       const std::function<void()>& eachFrame = {}) {
    PlayResult r;
    bool held = false;
    const engine::Vector2 touch{360, 900};
    float t = 0;
    while (t < maxSeconds) {
        bool want = pilot.WantsHold();
        // The driver hears of changes only, so a long hold is a single press.
        if (want && !held) s.driver.Press(touch);
        if (!want && held) s.driver.Release();
        held = want;
        s.driver.Frame();
        t += s.driver.FrameSeconds();
        if (eachFrame) eachFrame();
        Popcorn::CornMaster* m = Popcorn::CornMaster::Instance();
        if (m && m->gameOver) {
            r.ended = true;
            auto* ui = Zimra::Tech::ZimraSDK::Instance()->GetManager<Zimra::Tech::UIManager>();
            r.success = ui->CurrentScreenType() == Zimra::Tech::Bindings::GameCanvasScreenTypes::GameOverSuccessScreen;
            break;
        }
    }
    r.seconds = t;
    return r;
}

} // namespace gametest
