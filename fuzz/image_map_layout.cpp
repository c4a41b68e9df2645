// Layout images of world maps (worldmap/worldN.png) as `popcorn-author map
// build` reads them: checked and decoded, then built with the colours of the
// shipped worlds (their tile-numbered settings left out, so any layout in
// those colours builds); the written fragment must read back.
#include "FuzzMap.h"
#include "FuzzScene.h"
#include "engine/assets/Assets.h"

using namespace Zimra::Tech::IdleArcade;

// Instrumented for libFuzzer, a full 64 x 64 map takes near a second to build
// on a busy machine and seconds more to write, read and build again (a
// megabyte of JSON): there only layouts of up to 32 x 32 pixels are built and
// maps of up to 256 tiles make the round trip. The test command takes every
// layout of the corpus (a full 64 x 64 one among them) the whole way.
#ifdef POPCORN_LIBFUZZER
constexpr size_t BUILD_PIXELS = 32 * 32;
constexpr size_t ROUND_TRIP_TILES = 256;
#else
constexpr size_t BUILD_PIXELS = size_t(MAX_MAP_TILES);
constexpr size_t ROUND_TRIP_TILES = size_t(MAX_MAP_TILES);
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string image = "worldmap/world2.png";
    engine::Image layout;
    if (!Fuzz::Accepts<engine::AssetError>(image, [&] { layout = MapMaker::LoadMapLayout({data, size}, image); })) return 0;
    if (size_t(layout.Width()) * size_t(layout.Height()) > BUILD_PIXELS) return 0;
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
