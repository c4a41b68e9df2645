// Built world maps (worldmap/worldN.fragment.json) as the game loads them
// (built, then woken) and as `popcorn-author map reset` and `map capture`
// read them beside the shipped world 2 map object: adopted by the map maker,
// put in their start states and written again, which must read back.
#include "FuzzMap.h"
#include "FuzzScene.h"
#include "engine/assets/Assets.h"

using namespace Zimra::Tech::IdleArcade;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::InScene([&] {
        const std::string file = "worldmap/world2.fragment.json";
        Fuzz::ReadAsset<MapFragment>(data, size, file, [&](const MapFragment& fragment) {
            // The game: built under the scene root, then switched on.
            engine::GameObject* root = nullptr;
            if (!Fuzz::Accepts<engine::AssetError>(file, [&] { root = BuildMapFragment(fragment, nullptr, file); })) return;
            Fuzz::MustNotThrow("waking the map", [&] { root->SetActive(true); });
            engine::DestroyImmediate(root);

            // The tool: reset and capture against the world's map object.
            const std::string mapFile = "worldmap/world2.json";
            static const auto map = engine::Assets::Load<MapObject>(mapFile);
            MapMaker* maker = Fuzz::NewMapMaker(*map, mapFile);
            if (!Fuzz::RefusesNaming(file, mapFile, [&] {
                    engine::GameObject* built = BuildMapFragment(fragment, maker->GetTransform(), file);
                    maker->AdoptBuiltMap(built->GetTransform());
                    maker->ResetToInitialState();
                }))
                return;
            (void)Fuzz::CheckWrittenFragment(*maker, file);
            Fuzz::MustNotThrow("capturing the placements", [&] { maker->GenerateFromScene(); });
        });
    });
    return 0;
}
