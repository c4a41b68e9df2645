#pragma once
// The shipped assets with a level list of the tests' own, so that tests of
// the simulator play levels that stay what they are while the shipped ones
// are tuned:
//   1: oil, one tray of 100, the finish; 240 kernels
//   2: oil, a debuff gate at 19, a tray of 100, the finish; 160 kernels
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "game/sim/SimSession.h"

namespace simtest {

class TestAssets {
public:
    TestAssets() {
        namespace fs = std::filesystem;
        const fs::path shipped = POPCORN_ASSET_DIR;
        const fs::path root = m_Root.Path();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "levels") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_directory(root / "levels");
        fs::create_symlink(shipped / "levels" / "game_config.json", root / "levels" / "game_config.json");
        std::ofstream(root / "levels" / "level_manager.json")
            << R"({"m_GameConfig": "levels/game_config.json", "m_LevelListSO": "levels/level_list.json",
                  "m_LevelsToLoopFrom": 1, "m_ScenesToHandleLoad": ["Game"], "m_OverrideLevelConfig": null})";
        std::ofstream(root / "levels" / "level_list.json") << R"({"Levels": ["levels/one.json", "levels/two.json"]})";
        std::ofstream(root / "levels" / "one.json") << R"({"m_GameConfig": "levels/game_config.json",
            "cornCount": 240, "cornPerFrame": 2, "cornPool": "Corn1", "LevelObjectConfigurations": [
            {"LevelObject": "Oil12", "Position": [0, 0, 8]}, {"LevelObject": "Tray100", "Position": [0, 0, 27]},
            {"LevelObject": "Finish", "Position": [0, 0, 40]}]})";
        std::ofstream(root / "levels" / "two.json") << R"({"m_GameConfig": "levels/game_config.json",
            "cornCount": 160, "cornPerFrame": 2, "cornPool": "Corn1", "LevelObjectConfigurations": [
            {"LevelObject": "Oil8", "Position": [0, 0, 8]}, {"LevelObject": "Gate", "Position": [0, 0, 19]},
            {"LevelObject": "Tray100", "Position": [0, 0, 36]}, {"LevelObject": "Finish", "Position": [0, 0, 48]}]})";
        engine::Assets::SetRoot(root);
    }
    ~TestAssets() { engine::Assets::SetRoot(POPCORN_ASSET_DIR); }
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

private:
    Popcorn::Sim::TempFolder m_Root{"popcorn-sim-assets"};
};

} // namespace simtest
