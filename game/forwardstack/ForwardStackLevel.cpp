/*
 * Reads and checks forward-stack levels. Each part first checks its own fields, with OnTrack
 * shared by rows, obstacles and buffs; the level then checks what depends on several fields,
 * namely the total node count and positions relative to the finish.
 */
#include "game/forwardstack/ForwardStackLevel.h"

namespace Popcorn::ForwardStack {

namespace {
// Half of the 10 wide track, so X may run from -5 to 5.
constexpr double HALF_TRACK = TRACK_WIDTH / 2;
void OnTrack(engine::AssetArchive& a, float& x, float& z) {
    a.Required("X", x, {.min = -HALF_TRACK, .max = HALF_TRACK});
    a.Required("Z", z, {.min = 1});
}
} // namespace

void ForwardStackLevel::NodeRow::Describe(engine::AssetArchive& a) {
    OnTrack(a, X, Z);
    a.Optional("Count", Count, {.min = 1, .max = 1000});
}

void ForwardStackLevel::Obstacle::Describe(engine::AssetArchive& a) {
    OnTrack(a, X, Z);
    a.Optional("Width", Width, {.min = 0.5, .max = TRACK_WIDTH});
    a.Optional("Kind", Kind);
}

void ForwardStackLevel::Buff::Describe(engine::AssetArchive& a) {
    OnTrack(a, X, Z);
    a.Optional("Width", Width, {.min = 0.5, .max = TRACK_WIDTH});
}

void ForwardStackLevel::Describe(engine::AssetArchive& a) {
    a.Optional("ForwardSpeed", ForwardSpeed, {.min = 0.5, .max = 50});
    a.Optional("SidewaysSpeed", SidewaysSpeed, {.min = 0.01, .max = 10});
    a.Optional("DistanceBetweenNodes", DistanceBetweenNodes, {.min = 0.5, .max = 10});
    a.Required("FinishZ", FinishZ, {.min = 10, .max = 240});
    a.Optional("CoinsPerNode", CoinsPerNode, {.min = 0, .max = 1000});
    a.Optional("Nodes", Nodes);
    a.Optional("Obstacles", Obstacles, {.maxCount = MAX_OBJECTS});
    a.Optional("Buffs", Buffs, {.maxCount = MAX_OBJECTS});
    // The checks below compare fields with each other, so they come after all of them are read.
    if (!a.IsReading()) return;
    // The number of rows is not capped here, so the sum is kept in 64 bits. Rows of 300 and 201
    // nodes are each valid but together exceed 500.
    int64_t nodes = 0;
    for (const NodeRow& row : Nodes) nodes += row.Count;
    if (nodes > MAX_OBJECTS)
        a.Fail("Nodes", "the rows hold " + std::to_string(nodes) + " nodes, more than the limit of " +
                            std::to_string(MAX_OBJECTS));
    m_AssetPath = a.File();
    // The finish itself is excluded: with FinishZ 160, a Z of 160 fails. The scopes add the list
    // and index to the reported path.
    auto beforeFinish = [&](const char* list, size_t i, float z) {
        if (z < FinishZ) return;
        engine::AssetArchive::PathScope l(a, list);
        engine::AssetArchive::PathScope e(a, i);
        a.Fail("Z", "must lie before the finish (FinishZ " + std::to_string(FinishZ) + ")");
    };
    // A row is judged by its last node: Z 12 with 4 nodes spaced 1.5 apart ends at 12 + 1.5 * 3 =
    // 16.5.
    for (size_t i = 0; i < Nodes.size(); ++i)
        beforeFinish("Nodes", i, Nodes[i].Z + DistanceBetweenNodes * float(Nodes[i].Count - 1));
    for (size_t i = 0; i < Obstacles.size(); ++i) beforeFinish("Obstacles", i, Obstacles[i].Z);
    for (size_t i = 0; i < Buffs.size(); ++i) beforeFinish("Buffs", i, Buffs[i].Z);
}

// Only an empty list is rejected here; the level paths are plain strings and are not opened.
void ForwardStackLevelList::Describe(engine::AssetArchive& a) { a.Required("Levels", Levels, {.minCount = 1}); }

} // namespace Popcorn::ForwardStack
