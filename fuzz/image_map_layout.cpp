// Layout images of world maps (worldmap/worldN.png) as `popcorn-author map
// build` reads them: checked and decoded, then built with the colours of the
// shipped worlds (their tile-numbered settings left out, so any layout in
// those colours builds); the written fragment must read back.
#include "FuzzMap.h"
#include "FuzzScene.h"
#include "engine/assets/Assets.h"

using namespace Zimra::Tech::IdleArcade;

// Instrumented, a full 64 x 64 map's fragment takes seconds to write, read
// and build again (a megabyte of JSON): under libFuzzer only small maps make
// the round trip; the test command takes every map of the corpus through it.
#ifdef POPCORN_LIBFUZZER
constexpr size_t ROUND_TRIP_TILES = 256;
#else
constexpr size_t ROUND_TRIP_TILES = size_t(MAX_MAP_TILES);
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string image = "worldmap/world2.png";
    engine::Image layout;
    if (!Fuzz::Accepts<engine::AssetError>(image, [&] { layout = MapMaker::LoadMapLayout({data, size}, image); })) return 0;
    Fuzz::InScene([&] {
        const std::string file = "worldmap/world2.json";
        static const MapObject colours = [&] {
            MapObject map = *engine::Assets::Load<MapObject>(file);
            for (const ColorSettings& c : engine::Assets::Load<MapObject>("worldmap/world3.json")->ColorSettings)
                map.ColorSettings.push_back(c);
            map.ZoneSettings.clear();
            map.TileUnlockSettings.clear();
            map.TileToBeAvailableAtStart.clear();
            map.TilesToIgnoreBoundaryWalls.clear();
            return map;
        }();
        MapMaker* maker = Fuzz::NewMapMaker(colours, file);
        maker->m_MapImage = layout;
        maker->m_MapImageName = image;
        if (!Fuzz::RefusesNaming(image, file, [&] {
                maker->GenerateFromMap();
                maker->ResetToInitialState();
            }))
            return;
        if (maker->Tiles().size() <= ROUND_TRIP_TILES) (void)Fuzz::CheckWrittenFragment(*maker, "worldmap/world2.fragment.json");
    });
    return 0;
}
