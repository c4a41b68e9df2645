#pragma once
// One forward-stack level as a JSON asset (assets/forwardstack/levelN.json):
//
//     {"ForwardSpeed": 8, "FinishZ": 160, "CoinsPerNode": 5,
//      "Nodes": [{"X": 0, "Z": 12, "Count": 4}],          // a row of Count nodes along +Z
//      "Obstacles": [{"X": -2, "Z": 60, "Width": 6, "Kind": "Killer"}],
//      "Buffs": [{"X": 3, "Z": 90, "Width": 3}]}            // doubles the nodes passing through
//
// The track runs along +Z from 0, TRACK_WIDTH wide around X = 0; the player
// starts at the origin carrying one node. Every position must lie on the
// track and before the finish; a fault names the file and the field.
#include <string>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "zimra/sdk/EnumText.h"

namespace Popcorn::ForwardStack {

inline constexpr float TRACK_WIDTH = 10.0f;
inline constexpr float NODE_RADIUS = 0.55f;

enum class ObstacleKind { Normal = 0, Killer = 1 };
constexpr auto EnumNames(ObstacleKind) {
    using E = ObstacleKind;
    return std::array{ZIMRA_ENUM_NAME(E, Normal), ZIMRA_ENUM_NAME(E, Killer)};
}

struct ForwardStackLevel {
    // Nodes (all rows together), obstacles and buffs each build an object
    // apiece (shipped levels have at most 24 nodes).
    static constexpr int MAX_OBJECTS = 500;

    struct NodeRow {
        float X = 0, Z = 0;
        int Count = 1;
        void Describe(engine::AssetArchive& a);
    };
    struct Obstacle {
        float X = 0, Z = 0, Width = 2;
        ObstacleKind Kind = ObstacleKind::Normal;
        void Describe(engine::AssetArchive& a);
    };
    struct Buff {
        float X = 0, Z = 0, Width = 3;
        void Describe(engine::AssetArchive& a);
    };

    float ForwardSpeed = 8.0f;
    float SidewaysSpeed = 0.4f;
    float DistanceBetweenNodes = 1.5f;
    float FinishZ = 100.0f;
    int CoinsPerNode = 5;
    std::vector<NodeRow> Nodes;
    std::vector<Obstacle> Obstacles;
    std::vector<Buff> Buffs;

    const std::string& AssetPath() const { return m_AssetPath; }
    void Describe(engine::AssetArchive& a);

private:
    std::string m_AssetPath;
};

// The mode's list of levels (assets/forwardstack/levels.json): {"Levels": ["forwardstack/level1.json", ...]}.
struct ForwardStackLevelList {
    std::vector<std::string> Levels;
    void Describe(engine::AssetArchive& a);
};

} // namespace Popcorn::ForwardStack
