// Pictures of the level scene's extras in a real window, for the window test:
//   uiextras_shots SCENE PNG DATA_DIR
// SCENE: tutorial (level 1's hand), modes (the MODES list open), devmenu (the
// developer menu after a long press), board (the leaderboard opened from the
// start screen), leaderboard (a won level's rank change, mid-count), fail (a
// lost level through the grey filter).
// The game runs 1/60 s a frame; play before the picture runs undrawn.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/popcorn/AutoplayInput.h"
#include "game/popcorn/CornMaster.h"
#include "support/ToolWindow.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/LeaderBoardManager.h"

using namespace engine;

namespace {

constexpr float STEP = testsupport::ToolWindow::STEP;

Vector2 CentreOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    if (!go) throw std::runtime_error(std::string("no ") + name + " on screen");
    auto corners = static_cast<ui::RectTransform*>(go->GetTransform())->GetWorldCorners();
    return Vector2((corners[0] + corners[2]) * 0.5f);
}

struct Shooter {
    Engine& engine;
    WindowApp& app;

    void Drawn(int frames, const std::function<void(int)>& before = {}) {
        for (int i = 0; i < frames; ++i) {
            if (before) before(i);
            app.RunFrame(STEP);
            app.Present();
        }
    }
    // Undrawn until the level ends.
    void PlayToTheEnd(Popcorn::Autopilot::Style style) {
        Renderer& renderer = Renderer::Get();
        RenderBackend* backend = renderer.Backend();
        renderer.SetBackend(nullptr);
        Popcorn::AutoplayInput input{Popcorn::Autopilot(style)};
        for (int i = 0; i < 60 * 150; ++i) {
            input.Feed();
            engine.Tick(STEP);
            Popcorn::CornMaster* master = Popcorn::CornMaster::Instance();
            if (master && master->gameOver) break;
        }
        renderer.SetBackend(backend);
    }
    void Tap(const char* name) {
        const Vector2 at = CentreOf(name);
        Drawn(2, [&](int i) { InputFeed::Pointer(0, i == 0 ? PointerPhase::Down : PointerPhase::Up, at); });
    }
    void Shoot(const std::string& path) {
        app.RunFrame(STEP);
        Renderer::Get().Backend()->ReadPixels().SavePng(path);
        app.Present();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: uiextras_shots tutorial|modes|devmenu|board|leaderboard|fail PNG DATA_DIR\n");
        return 2;
    }
    const std::string scene = argv[1];
    testsupport::ToolWindow window(argv[3]);
    Random::InitState(3);
    if (!window.Open("uiextras_shots")) return 3;
    SceneManager::LoadScene(Popcorn::Content::GAME_SCENE);
    Shooter s{window.GetEngine(), window.App()};
    try {
        s.Drawn(30);
        if (scene == "tutorial") {
            s.Drawn(30);
        } else if (scene == "modes") {
            s.Tap("ModesButton");
            s.Drawn(20);
        } else if (scene == "devmenu") {
            const Vector2 at = CentreOf("LeaderBoardButton");
            InputFeed::Pointer(0, PointerPhase::Down, at);
            s.Drawn(int(5.4f * 60));  // held: the picture is taken before the release
        } else if (scene == "board") {
            s.Drawn(60);
            s.Tap("LeaderBoardButton");
            s.Drawn(10);
        } else if (scene == "leaderboard") {
            s.PlayToTheEnd(Popcorn::Autopilot::Style::Skilled);
            s.Drawn(30);
            s.Tap("NoThanksButton");  // the coins paid, the board shows the rank change
            s.Drawn(20);              // the count runs from 0.2 s to 1.2 s after
            auto* board = Zimra::Tech::ZimraSDK::Instance()->GetManager<Zimra::Tech::LeaderBoardManager>();
            const auto* lifted = board ? board->m_YouCardDuplicate.Get() : nullptr;
            // The picture waits for the lifted row to reach its full size (1.2 times the
            // row's), so how far it reaches past the others does not hang on one frame.
            const float rowScale = board && board->m_YouCard ? board->m_YouCard->GetTransform()->LocalScale().x : 1.0f;
            for (int i = 0; i < 40 && lifted && lifted->GetTransform()->LocalScale().x < 1.19f * rowScale; ++i)
                s.Drawn(1);
            for (int i = 0; i < 20 && lifted; ++i) s.Drawn(1);  // and a little into the count
            const int target = board ? board->LastShownRank() : 0;
            if (!lifted || target == 0 || lifted->Rank() <= target || lifted->Rank() >= board->m_PlayerStartingRank) {
                std::fprintf(stderr, "uiextras_shots: the rank change is not under way\n");
                return 4;
            }
            std::printf("rank change: %d counting to %d, lifted to %.2f\n", lifted->Rank(), target,
                        lifted->GetTransform()->LocalScale().x / rowScale);
        } else if (scene == "fail") {
            s.PlayToTheEnd(Popcorn::Autopilot::Style::Idle);
            s.Drawn(40);
        } else {
            std::fprintf(stderr, "uiextras_shots: unknown scene %s\n", scene.c_str());
            return 2;
        }
        s.Shoot(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uiextras_shots: %s\n", e.what());
        return 1;
    }
    window.Quit();
    return 0;
}
