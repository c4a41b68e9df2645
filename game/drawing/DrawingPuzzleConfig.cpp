/*
 * Describes the puzzle assets field by field, then checks rules that a single field's limits
 * cannot express. Those checks run only while reading, after the fields have been filled.
 */
#include "game/drawing/DrawingPuzzleConfig.h"

namespace Popcorn::Drawing {

void PuzzleWall::Describe(engine::AssetArchive& a) {
    a.Required("center", center);
    a.Required("size", size);
    a.Optional("angle", angle, {.min = -360, .max = 360});
}

void DrawingPuzzleConfig::Describe(engine::AssetArchive& a) {
    a.Required("title", title, {.minCount = 1});
    a.Required("kernels", kernels, {.min = 1, .max = MAX_KERNELS});
    a.Required("required", required, {.min = 1, .max = MAX_KERNELS});
    a.Optional("dropInterval", dropInterval, {.min = 0.05, .max = 5});
    a.Optional("coins", coins, {.min = 0, .max = 1000});
    a.Required("spawn", spawn);
    a.Required("bowl", bowl);
    a.Optional("bowlWidth", bowlWidth, {.min = 0.5, .max = 8});
    a.Optional("walls", walls);
    a.Optional("botStroke", botStroke);
    if (!a.IsReading()) return;
    // Such a puzzle could not be solved. Equal numbers pass: 8 of 8 is allowed, 9 of 8 fails.
    if (required > kernels) {
        // The scope adds the field to the path, so the failure points at it.
        engine::AssetArchive::PathScope field(a, "required");
        a.Fail("asks for more kernels than the puzzle drops (" + std::to_string(kernels) + ")");
    }
    if (walls.size() > 64) {
        engine::AssetArchive::PathScope field(a, "walls");
        a.Fail("at most 64 walls");
    }
    // 512 points pass and 513 fail.
    if (botStroke.size() > MAX_POINTS) {
        engine::AssetArchive::PathScope field(a, "botStroke");
        a.Fail("at most " + std::to_string(MAX_POINTS) + " points");
    }
}

void DrawingPuzzleList::Describe(engine::AssetArchive& a) {
    a.Required("Puzzles", Puzzles, {.minCount = 1});
    if (!a.IsReading()) return;
    // A list with entries can still hold an empty reference, which Config would later dereference;
    // the scopes name the list and the index.
    for (size_t i = 0; i < Puzzles.size(); ++i)
        if (!Puzzles[i]) {
            engine::AssetArchive::PathScope list(a, "Puzzles");
            engine::AssetArchive::PathScope entry(a, i);
            a.Fail("empty entry: every puzzle must name a puzzle asset");
        }
}

} // namespace Popcorn::Drawing
