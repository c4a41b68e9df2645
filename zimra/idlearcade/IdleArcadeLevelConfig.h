#pragma once
// IdleArcadeLevelConfig: one idle-arcade world as a JSON asset: the level
// objects and navigation data of a hyper-casual level (HCLevelConfig) plus the
// world's zones and their unlock chains.
//
//     {"m_GameConfig": "idlearcade/game_config.json",
//      "LevelObjectConfigurations": [{"LevelObject": "StandFloor", "Scale": [18, 1, 22]}],
//      "NavMeshData": "idlearcade/nav/world1_nav.json",
//      "ZoneDict": {"Z1": {"DefaultState": "AVAILABLE", "Zone": "PopperZone", "LocalPostion": [-5, 0, 4]},
//                   "Z2": {"DefaultState": "HIDDEN", "Zone": "ShelfZone", "LocalPostion": [2, 0, 4],
//                          "BaseUnlockValue": 60}},
//      "Rulesets": [{"Source": "Z1", "Destinations": ["Z2"]}]}
//
// "Zone" names a registered template carrying an IZone; "BaseUnlockValue"
// (optional) sets the zone's price (its price tag's own value when absent).
// Zone keys in the rulesets must be keys of ZoneDict, and a template without
// a zone is refused: both when the asset loads (naming file and field) and
// when a world is built.
//
// Building (_BuildLevel): the HCLevelConfig build makes the root "Level";
// BuildLevelInternal then adds "ZoneManager" under it, one copy of each zone
// in dictionary order under the manager (world position = the manager's
// frame applied to LocalPostion, local rotation = LocalRotation), with its key
// and default state, chains the rulesets' destinations onto their sources,
// and, when the game runs (not a preview), starts the zone manager.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "zimra/idlearcade/zones/IZone.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/sdk/SerializedDictionary.h"

namespace Zimra::Tech {

class ZoneManager;

class IdleArcadeLevelConfig : public HCLevelConfig {
public:
    // Limits on a world asset, ten times the shipped worlds (13 zones, 6
    // rulesets): every zone builds a copy of its template. Zone positions
    // keep the level objects' range (HCLevelConfig::MAX_PLACEMENT).
    static constexpr size_t MAX_ZONES = 150;
    static constexpr size_t MAX_RULESETS = 150;
    static constexpr int MAX_ZONE_INDEX = 1'000'000;  // m_LastZoneIndex: "Z<n>" keys the editor hands out

    struct Config {
        IZone::States DefaultState = IZone::States::AVAILABLE_FOR_UNLOCK;
        std::string Zone;  // template name
        engine::Vector3 LocalPostion{0};
        engine::Vector3 LocalRotation{0};  // Euler degrees
        int BaseUnlockValue = -1;         // -1: the template's price tag keeps its own
        void Describe(engine::AssetArchive& a);
    };

    struct Ruleset {
        const IdleArcadeLevelConfig* blueprintLevelSO = nullptr;
        std::string Source;
        std::vector<std::string> Destinations;
        Ruleset() = default;
        explicit Ruleset(const IdleArcadeLevelConfig* owner) : blueprintLevelSO(owner) {}
        void Describe(engine::AssetArchive& a);
    };

    using ZoneConfigDict = SerializedDictionary<std::string, Config>;

    std::string DragAndDropZone;  // editor input only: a template name
    int m_LastZoneIndex = 1;
    ZoneConfigDict ZoneDict;
    std::vector<Ruleset> Rulesets;

    // Builds the world under levelParent; returns its zone manager. The
    // manager is started only when initZoneManager is set.
    ZoneManager* BuildLevelInternal(const Zimra::Tech::GameConfig& gameConfig, engine::Transform& levelParent,
                                    bool initZoneManager = true) const;

    // Editor actions: DragAndDropZone as the next zone "Z<n>" (ignored, and
    // no number used, when the template carries no zone); a new empty ruleset.
    void OnDragAndDrop();
    void CustomAddFunction();

    // Every ruleset key names a zone of ZoneDict; the first fault, "" when none.
    std::string ChainProblem() const;

    void Describe(engine::AssetArchive& a);

protected:
    engine::Transform* _BuildLevel(const Zimra::Tech::GameConfig& gameConfig) const override;
};

} // namespace Zimra::Tech
