/*
 * Pairs each scene name with the function that plays it, in a table built on first use.
 */
#include "SceneRuns.h"

#include <vector>

namespace popcornsim {

std::span<const SceneRun> SceneRuns() {
    static const std::vector<SceneRun> runs = {
        {"ForwardStack", RunForwardStack},
        {"Runner", RunRunner},
        {"DrawingBoard", RunDrawingBoard},
        {"IdleArcade", RunIdleArcade},
    };
    return runs;
}

} // namespace popcornsim
