#include "SceneRuns.h"

#include <vector>

namespace popcornsim {

std::span<const SceneRun> SceneRuns() {
    static const std::vector<SceneRun> runs = {
        {"DrawingBoard", RunDrawingBoard},
    };
    return runs;
}

} // namespace popcornsim
