#pragma once
// The yard of a tile-map world: level objects a world's JSON places beside
// the stand.
//   "StandTileMap"     the world map of tiles, built from the fragment named
//                      like the world's configuration (idlearcade/world2.json
//                      stands on worldmap/world2.fragment.json). Its surface
//                      is the world's only navigation mesh: it covers the
//                      stand's ground and the open tiles, and is rebuilt when
//                      a group unlocks. Customers come in from, and leave to,
//                      the lead tiles of the groups bought so far as well as
//                      the doors; the world is complete only when every tile
//                      is open too.
//   "StandGround"      the stand's floor with a solid top the map's surface
//                      walks on (a unit tile scaled by the entry's Scale).
//   "StandLoadingBay"  the kernel delivery: a road along the entry's forward
//                      axis through its position, where the van stops, and
//                      the sacks inside the stand at its right.
// A world without a "StandTileMap" plays as before on its own navigation data.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/worldmap/TileMapWorld.h"
#include "zimra/levels/HCLevelObject.h"

namespace Zimra::Tech::IdleArcade {
class MapManager;
}

namespace Popcorn::WorldMap {
class LoadingBay;
}

namespace Popcorn::IdleArcade {

class StandWorld;

class StandTileMap : public Zimra::Tech::HCLevelObject {
public:
    // Empty: named after the world's configuration (see above).
    std::string m_Fragment;

    static StandTileMap* Current();
    // The fragment a world configuration's map is read from.
    static std::string FragmentFor(const std::string& worldConfigAsset);

    // How closely the stand's camera follows the player on a world with a
    // yard (the stand alone fits the screen; stand and yard do not).
    float m_CameraFollow = 0.7f;
    float m_CameraCentreAhead = 10;  // the framed centre moves this far towards the yard

    void Build(const Zimra::Tech::GameConfig& gameConfig) override;
    void Start() override;
    void Update() override;

    Zimra::Tech::IdleArcade::MapManager* Map() const { return m_Map.Get(); }
    WorldMap::TileCount Tiles() const;
    bool AllTilesOpen() const;

private:
    void KeepCustomerDoors(StandWorld& world);

    engine::Ref<Zimra::Tech::IdleArcade::MapManager> m_Map;
    std::vector<engine::Ref<engine::Transform>> m_Doors;  // the world's own, found once
    int m_GatesShown = -1;
};

class StandLoadingBay : public Zimra::Tech::HCLevelObject {
public:
    float m_RoadBehind = 20;   // road length before the bay point
    float m_RoadAhead = 26;    // and after it
    float m_SackSide = 4.5f;   // how far right of the road the sacks stand
    std::vector<float> m_SackAlong{-4.5f, 0, 4.5f};

    void Build(const Zimra::Tech::GameConfig& gameConfig) override;
    WorldMap::LoadingBay* Bay() const { return m_Bay.Get(); }

private:
    engine::Ref<WorldMap::LoadingBay> m_Bay;
};

// The three templates above (once per engine).
void RegisterStandTileMapTemplates();
// Whether every tile of the world's map is open (true without a map).
bool StandTilesComplete();

} // namespace Popcorn::IdleArcade
