#include "SceneRuns.h"

#include <vector>

namespace popcornsim {

std::span<const SceneRun> SceneRuns() {
    static const std::vector<SceneRun> runs = {
        {"ForwardStack", RunForwardStack},
        {"Runner", RunRunner},
        {"DrawingBoard", RunDrawingBoard},
    };
    return runs;
}

} // namespace popcornsim
