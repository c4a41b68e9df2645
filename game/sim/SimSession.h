#pragma once
// One headless run of the shipped game, as the simulator, its tests and the
// benchmarks use it: an engine on the headless driver at a fixed frame length
// and seed, platform services in a data folder (a fresh temporary one unless
// given) with silent haptics and no ads or audio, and the game registered.
//
//     SimSession s({.seed = 7});
//     s.PrepareGame(3);      // level 3 of the level list (0: the saved level)
//     s.LoadScene();         // builds "Game" at once
//     s.TapStart();          // presses the start button
//     s.Frame(hold);         // one frame with the pointer held or not
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/PlatformServices.h"

namespace Popcorn::Sim {

// A folder under the system's temporary folder, removed with its content.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "popcorn-sim");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

struct SessionOptions {
    float frameSeconds = 0.02f;
    uint64_t seed = 1;
    // Where the save file and preferences live; empty: a fresh temporary folder.
    std::filesystem::path dataFolder{};
    // Written into the data folder before the platform reads it (replays
    // start from the recorded session's saved state); empty: left alone.
    std::string saveFileContent{};
    std::string prefsContent{};
    int screenWidth = 720;
    int screenHeight = 1280;
    float screenDpi = 160.0f;
    // Kernels on the crowd solver (true) or on Bullet (false); unset: the
    // physics layer's default.
    std::optional<bool> crowdSolver{};
};

class SimSession {
public:
    // The position of the simulated finger while it holds the screen.
    static constexpr engine::Vector2 TOUCH{360, 900};

    explicit SimSession(SessionOptions options = {});
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    engine::Engine& GetEngine() { return m_Engine; }
    engine::HeadlessDriver& Driver() { return m_Driver; }
    engine::PlatformServices& Platform() { return *m_Platform; }
    const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    const SessionOptions& Options() const { return m_Options; }

    // Registers the game and chooses what "Game" plays: level (1-based in the
    // level list, looping past its end; 0: the saved level) and, when
    // kernels > 0, that many kernels instead of the level's own count (needs
    // a level). Throws std::invalid_argument for a kernel count without a level.
    void PrepareGame(int level, int kernels = 0);
    // Loads the level scene at once (outside a frame).
    void LoadScene(const std::string& scene = "Game");
    // PrepareGame, LoadScene and two frames: the start screen is up.
    void LoadGame(int level, int kernels = 0);

    // Clicks the start button; false when there is none.
    bool TapStart();
    // Clicks the centre of the active UI object of that name (a press, a
    // frame, a release and two frames); false when there is none.
    bool Click(const std::string& objectName);
    // One frame with the simulated finger held (pressed on the first frame of
    // a hold) or lifted.
    void Frame(bool hold);
    bool Holding() const { return m_Held; }

private:
    void OnSceneLoaded();

    SessionOptions m_Options;
    std::unique_ptr<TempFolder> m_Temp;
    std::filesystem::path m_DataFolder;
    engine::Engine m_Engine;
    engine::HeadlessDriver m_Driver;
    engine::PlatformServices* m_Platform = nullptr;
    int m_Level = 0;
    int m_Kernels = 0;
    int m_SceneLoadedHandler = 0;
    bool m_Held = false;
};

} // namespace Popcorn::Sim
