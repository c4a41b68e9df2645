// Drawing-puzzle assets and their list (drawing/*.json).
#include "FuzzTarget.h"
#include "game/drawing/DrawingPuzzleConfig.h"

// The same bytes are tried as both types, so an input refused as a puzzle can still exercise the
// list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Popcorn::Drawing::DrawingPuzzleConfig>(data, size, "drawing/puzzle1.json");
    Fuzz::ReadAsset<Popcorn::Drawing::DrawingPuzzleList>(data, size, "drawing/puzzle_list.json");
    return 0;
}
