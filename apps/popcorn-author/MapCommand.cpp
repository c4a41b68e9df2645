// popcorn-author map: the world map maker. build turns a MapObject and its
// layout image into the "TilesParent" fragment the game loads; reset puts a
// built fragment back into its start states; capture reads hand-moved price
// tags and pay spots of a fragment back into the MapObject. Each runs the
// map maker's own operations in a headless engine with the game's templates,
// and writes its one file only when everything succeeded.
#include <cstdio>
#include <memory>
#include <string>

#include "Author.h"
#include "engine/assets/AssetArchive.h"
#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/content/Scenes.h"
#include "game/worldmap/WorldMapTemplates.h"
#include "zimra/idlearcade/map/MapFragment.h"
#include "zimra/idlearcade/map/MapMaker.h"
#include "zimra/idlearcade/map/MapObject.h"
#include "zimra/idlearcade/map/MapTile.h"

namespace popcornauthor {

namespace {

using namespace Zimra::Tech::IdleArcade;

// MapCommand checks the arguments, then one of three functions works through a MapBench, which
// holds the engine, the map maker and the parsed MapObject. Build fills the maker from the layout
// image, while Reset and Capture fill it from an existing fragment; the later steps need one or
// the other to have happened. Build and Reset then put the tiles in their start states and write a
// fragment, whereas Capture changes the MapObject in memory and writes that. The maker's fields
// carry the data between the steps, so the order of the calls matters.
const char* MAP_USAGE =
    "usage: popcorn-author map build MAP [--out FRAGMENT]\n"
    "       popcorn-author map reset MAP [--fragment FRAGMENT]\n"
    "       popcorn-author map capture MAP [--fragment FRAGMENT]\n"
    "\n"
    "MAP is a world map (JSON MapObject: MapTexture, Spacing, the templates, ColorSettings,\n"
    "ZoneSettings, TileUnlockSettings, TileToBeAvailableAtStart, TilesToIgnoreBoundaryWalls).\n"
    "FRAGMENT defaults to MAP with .fragment.json for .json; the game loads it.\n"
    "\n"
    "build    reads the layout image MapTexture (an asset path, a PNG), makes one tile per\n"
    "         opaque pixel (pixel x, y from the bottom left: grid column x, row y), with\n"
    "         neighbours, walls, zone items, price tags and pay spots, puts every tile in\n"
    "         its start state (as reset does) and writes the \"TilesParent\" fragment.\n"
    "reset    gives every tile of FRAGMENT its start state again: grouped tiles for sale\n"
    "         (hidden for LazyUnlock groups), the others available, TileToBeAvailableAtStart\n"
    "         available with their zone items for sale; writes FRAGMENT.\n"
    "capture  stores the local placement of each group's price tag and pay spot, as they\n"
    "         stand in FRAGMENT (moved by hand, say), into MAP's PosCanvas, RotCanvas,\n"
    "         PosTrigger and RotTrigger; writes MAP.\n"
    "\n"
    "Layout images: PNG only, at most 64x64 pixels (one pixel a tile, 4096 tiles) and\n"
    "1 MiB. A pixel with alpha 0 is no tile; any other pixel needs its exact colour\n"
    "(#RRGGBBAA) in ColorSettings. Faults name the file and the pixel or field, and\n"
    "nothing is written.\n";

// A headless engine with the game's object templates and a map maker on an
// inactive object: what it builds never wakes.
struct MapBench {
    // Declared before maker and so constructed first: the constructor's body needs an engine to
    // create objects in.
    engine::Engine engine;
    // Points at a component of an object in the engine above, so it must not be kept beyond the
    // bench's life.
    MapMaker* maker = nullptr;
    MapBench(const Context& context, const std::filesystem::path& file) {
        engine::Assets::SetRoot(context.assets);
        Popcorn::Content::RegisterGame();
        Popcorn::WorldMap::RegisterWorldMapTemplates();
        engine::GameObject* go = engine::GameObject::Create("MapMaker");
        // Comes before AddComponent, so the maker is at no moment attached to an active object.
        go->SetActive(false);
        maker = go->AddComponent<MapMaker>();
        maker->m_MapObjectFile = file.string();
        // The maker works on this parsed copy; MAP on disk stays as it is unless Capture writes
        // the copy back.
        maker->m_MapObject = std::make_shared<MapObject>(
            engine::AssetArchive::ReadText<MapObject>(ReadFile(file), file.string()));
    }
    // Takes the place of GenerateFromMap when the tiles already exist. The fragment is parsed,
    // built under the maker's transform and then adopted, and the adoption is what lets the
    // maker's later operations, WriteFragment and Summary work on these tiles.
    void LoadFragment(const std::filesystem::path& fragment) {
        const MapFragment f = ParseMapFragment(ReadFile(fragment), fragment.string());
        engine::GameObject* root = BuildMapFragment(f, maker->GetTransform(), fragment.string());
        maker->AdoptBuiltMap(root->GetTransform());
    }
    // Needs a generated or adopted map, because it dereferences the maker's tile parent.
    void WriteFragment(const std::filesystem::path& out) const {
        WriteFileAtomically(out, MapFragmentText(CaptureMapFragment(*maker->TileParent())));
    }
    // Counts on the tiles the maker holds now. A group is counted through its UnlockTrigger, not
    // through its members: five tiles of which one has a trigger, with two zone items on one tile
    // and one on another, give "5 tiles, 1 group, 3 zone items".
    std::string Summary() const {
        int zones = 0, groups = 0;
        for (const auto& tile : maker->Tiles()) {
            zones += int(tile->ZoneItems.size());
            groups += tile->UnlockTrigger ? 1 : 0;
        }
        const size_t n = maker->Tiles().size();
        return std::to_string(n) + " tile" + (n == 1 ? "" : "s") + ", " + std::to_string(groups) + " group" +
               (groups == 1 ? "" : "s") + ", " + std::to_string(zones) + " zone item" + (zones == 1 ? "" : "s");
    }
};

int Build(const Context& context, const std::filesystem::path& file, std::filesystem::path out) {
    MapBench bench(context, file);
    // The name is looked up by the asset library under the asset folder, not beside MAP.
    const std::string image = bench.maker->m_MapObject->MapTexture;
    bench.maker->m_MapImageName = image;
    // The image has to be in place before GenerateFromMap, which takes no arguments and works from
    // the maker's fields.
    bench.maker->m_MapImage = MapMaker::LoadMapLayout(engine::Assets::Library().ReadBytes(image), image);
    bench.maker->GenerateFromMap();
    // Reset makes the same call, so both commands agree on what a start state is. It follows the
    // generating because it works on the tiles the maker holds.
    bench.maker->ResetToInitialState();
    if (out.empty()) out = FragmentFor(file);
    bench.WriteFragment(out);
    std::printf("%s: %s from %s and %s\n", out.string().c_str(), bench.Summary().c_str(), file.string().c_str(),
                image.c_str());
    return 0;
}

// The fragment is both input and output and is replaced in place. Unlike Build this loads no
// layout image, so an edited image needs a new build to show up.
int Reset(const Context& context, const std::filesystem::path& file, std::filesystem::path fragment) {
    MapBench bench(context, file);
    if (fragment.empty()) fragment = FragmentFor(file);
    bench.LoadFragment(fragment);
    bench.maker->ResetToInitialState();
    bench.WriteFragment(fragment);
    std::printf("%s: %s in their start states\n", fragment.string().c_str(), bench.Summary().c_str());
    return 0;
}

// The fragment is only read here. The tiles are not reset first, as the placements are wanted just
// as they stand in it.
int Capture(const Context& context, const std::filesystem::path& file, std::filesystem::path fragment) {
    MapBench bench(context, file);
    if (fragment.empty()) fragment = FragmentFor(file);
    bench.LoadFragment(fragment);
    // Changes only the MapObject in memory; the next line is what saves it.
    bench.maker->GenerateFromScene();
    // Serializes the complete MapObject, not just the placement fields, so the layout of MAP's
    // text becomes the two-space indent used here.
    WriteFileAtomically(file, engine::AssetArchive::Write(*bench.maker->m_MapObject, file.string()).dump(2) + "\n");
    // Counts the group settings in MAP, not the price tags met in the fragment.
    const size_t groups = bench.maker->m_MapObject->TileUnlockSettings.size();
    std::printf("%s: %zu group placement%s captured from %s\n", file.string().c_str(), groups, groups == 1 ? "" : "s",
                fragment.string().c_str());
    return 0;
}

} // namespace

int MapCommand(const Context& context, const std::vector<std::string>& args) {
    // Looked for before the argument count is checked, so "map --help" is answered with the text
    // and 0 instead of a usage mistake.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(MAP_USAGE, stdout);
            return 0;
        }
    auto usage = [](const std::string& why) {
        std::fprintf(stderr, "popcorn-author: %s\n%s", why.c_str(), MAP_USAGE);
        return 2;
    };
    if (args.size() < 2) return usage("map needs a command and a MAP");
    const std::string& verb = args[0];
    if (verb != "build" && verb != "reset" && verb != "capture") return usage("unknown map command \"" + verb + "\"");
    const std::filesystem::path file = args[1];
    std::filesystem::path other;
    // The verb is known to be valid by now. For build the extra path is where to write; for the
    // other two it is what to read.
    const char* flag = verb == "build" ? "--out" : "--fragment";
    for (size_t i = 2; i < args.size(); ++i) {
        // Only the verb's own flag is taken: "map reset m.json --out x" is refused as unexpected,
        // and so is a flag with no value after it.
        if (args[i] == flag && i + 1 < args.size()) other = args[++i];
        else return usage("unexpected \"" + args[i] + "\"");
    }
    if (verb == "build") return Build(context, file, other);
    if (verb == "reset") return Reset(context, file, other);
    return Capture(context, file, other);
}

} // namespace popcornauthor
