// World maps (worldmap/worldN.json, MapObject) as `popcorn-author map build`
// and `map capture` read them: the layout image it names is decoded, the map
// built, put in its start states and written as a fragment, which the game
// must read and build the same; the placements captured back into the map
// object must write a map object that reads again.
#include "FuzzMap.h"
#include "FuzzScene.h"
#include "engine/assets/Assets.h"

using namespace Zimra::Tech::IdleArcade;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::InScene([&] {
        const std::string file = "worldmap/world2.json";
        Fuzz::ReadAsset<MapObject>(data, size, file, [&](const MapObject& map) {
            MapMaker* maker = Fuzz::NewMapMaker(map, file);
            const std::string image = map.MapTexture;
            maker->m_MapImageName = image;
            if (!Fuzz::RefusesNaming(file, image, [&] {
                    maker->m_MapImage = MapMaker::LoadMapLayout(engine::Assets::Library().ReadBytes(image), image);
                    maker->GenerateFromMap();
                    maker->ResetToInitialState();
                }))
                return;
            (void)Fuzz::CheckWrittenFragment(*maker, "worldmap/world2.fragment.json");
            Fuzz::MustNotThrow("capturing the placements", [&] {
                maker->GenerateFromScene();
                const engine::AssetJson written = engine::AssetArchive::Write(*maker->m_MapObject, file);
                (void)engine::AssetArchive::Read<MapObject>(written, file);
            });
        });
    });
    return 0;
}
