#pragma once
// HCLevelConfig: one hyper-casual level as a JSON asset: the popcorn settings
// the level driver reads, the segments in build order and optional
// navigation data.
//
//     {"m_GameConfig": "levels/game_config.json",
//      "cornCount": 720, "cornPerFrame": 2, "cornPool": "Corn1",
//      "LevelObjectConfigurations": [
//          {"LevelObject": "StraightSegment"},
//          {"LevelObject": "TraySegment", "Position": [0, 0, 20], "Rotation": [0, 90, 0], "Scale": [1, 1, 1]}],
//      "NavMeshData": "levels/nav/level1_nav.json"}
//
// A "LevelObject" names a registered template that carries an HCLevelObject;
// an unknown name is refused at load. "NavMeshData" is optional (absent or
// null: the level has no navigation data) and names a NavMeshAsset.
//
// Building (BuildLevel / _BuildLevel):
//  1. the first active object named "Level" is destroyed at once;
//  2. a fresh root "Level" is created;
//  3. spline-based build when the controller's GameConfig asks for splines,
//     placed build otherwise;
//  4. OnLoaded is sent on the event bus with this configuration
//     (std::any holding `const HCLevelConfig*`), only after a completed build;
//  5. the root's transform is returned.
// Spline-based: each segment is created under the root keeping its template's
// local placement, builds its objects, is moved to the previous segment's end
// and turned to face along the end direction; its control points (world
// space) are appended to one level spline on the root (B-spline, 20 samples
// per leg, uniform sampling), which becomes the current HCController's
// LevelSpline. Placed: each segment is created under the root, set to its
// Position (world), Rotation (Euler degrees) and Scale (local), then builds.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "zimra/levels/AssetRef.h"
#include "zimra/levels/ILevelConfig.h"
#include "zimra/levels/NavMeshAsset.h"

namespace Zimra::Tech {

class HCLevelConfig : public ILevelConfig {
public:
    struct Configuration {
        std::string LevelObject;  // template carrying an HCLevelObject
        engine::Vector3 Position{0, 0, 0};
        engine::Vector3 Rotation{0, 0, 0};  // Euler degrees
        engine::Vector3 Scale{1, 1, 1};
        void Describe(engine::AssetArchive& a);
    };

    // Shipped levels have 720 kernels, the benchmarks up to 5,000; the
    // physics world holds 32,000 bodies. A level file asking for more is
    // refused at load (so is a batch larger than that).
    static constexpr int MAX_CORN_COUNT = 10000;
    // Each configuration builds a segment (shipped levels have at most 21).
    static constexpr size_t MAX_LEVEL_OBJECTS = 500;
    // Segment positions (metres) and scales stay within this (shipped
    // segments lie within 132 m of the origin); beyond it transforms overflow.
    static constexpr double MAX_PLACEMENT = 10000;

    int cornCount = 720;
    int cornPerFrame = 2;
    std::string cornPool = "Corn1";
    std::vector<Configuration> LevelObjectConfigurations;
    // The level's navigation data; none when empty.
    AssetRef<NavMeshAsset> NavMeshData;

    engine::Transform* BuildLevel(IGameController& gameController) const override;

    // The file it was loaded from ("" for one made in code).
    const std::string& AssetPath() const { return m_AssetPath; }
    void Describe(engine::AssetArchive& a);

protected:
    virtual engine::Transform* _BuildLevel(const Zimra::Tech::GameConfig& gameConfig) const;

private:
    void SplineBuild(engine::Transform& root, const Zimra::Tech::GameConfig& gameConfig) const;
    void DefaultBuild(engine::Transform& root, const Zimra::Tech::GameConfig& gameConfig) const;
    std::string Where(size_t index) const;

    std::string m_AssetPath;
};

} // namespace Zimra::Tech
