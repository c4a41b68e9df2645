// The map maker: tiles from a layout image, numbers, neighbours, walls, zone
// items, groups, reset, capture, and the errors that stop a build.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/assets/AssetError.h"

using namespace engine;
using namespace maptest;
using State = IUnlockItem::State;

namespace {

// Compares by component with a tolerance, since positions and angles that went through float
// rotations are seldom exact.
void ExpectVec(const Vector3& got, const Vector3& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

struct MapMakerTest : ::testing::Test {
    // The engine is declared before the driver that refers to it, and both exist by the time the
    // constructor registers the templates.
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    MapMakerTest() { RegisterMapTemplates(); }
    // Lists the children of the tile's display in sibling order, so comparing the result checks
    // the order of the walls as well as their names. The tile must have a display.
    static std::vector<std::string> Walls(MapTile* tile) {
        std::vector<std::string> names;
        for (Transform* c : tile->DisplayObject->GetTransform()->Children()) names.push_back(c->GetGameObject()->GetName());
        return names;
    }
};

TEST_F(MapMakerTest, ThreeByTwoImageGivesSixTilesColumnByColumnWithNeighboursAndWalls) {
    // With no gaps a tile's number is x * height + y, so pixel (2, 1) of this image is tile 2 * 2
    // + 1 = 5.
    MapMaker* maker = NewMaker(TestMap(), Filled(3, 2));
    maker->GenerateFromMap();
    ASSERT_EQ(maker->Tiles().size(), 6u);
    // (x, y) of tiles 0..5.
    const int cells[6][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (int n = 0; n < 6; ++n) {
        MapTile* tile = TileOf(maker, n);
        EXPECT_EQ(tile->ItemId, n);
        // Pixel x runs along world x and pixel y along world z, 16 units a step.
        ExpectVec(tile->GetTransform()->Position(), {16.0f * float(cells[n][0]), 0, 16.0f * float(cells[n][1])});
        EXPECT_EQ(tile->GetTransform()->GetParent(), maker->TileParent());
        EXPECT_EQ(tile->GetTransform()->GetSiblingIndex(), n);
        ASSERT_TRUE(tile->DisplayObject);
        EXPECT_FALSE(tile->DisplayObject->ActiveSelf()) << "displays start switched off";
    }
    MapTile* two = TileOf(maker, 2);
    // The directions are those of the layout's own naming: Up is x - 1, Down is x + 1, Right is y
    // + 1 and Left is y - 1. Tile 2 lies at (1, 0), so it has tile 0 above, tile 4 below, tile 3
    // to the right and the image's edge to the left.
    EXPECT_EQ(two->Neighbours.Up.Get(), TileOf(maker, 0));
    EXPECT_EQ(two->Neighbours.Down.Get(), TileOf(maker, 4));
    EXPECT_EQ(two->Neighbours.Right.Get(), TileOf(maker, 3));
    EXPECT_FALSE(two->Neighbours.Left);
    EXPECT_EQ(Walls(two), (std::vector<std::string>{"L-Boundary"}));
    // Half a tile towards lower z, the side on which Left lies.
    ExpectVec(two->BoundaryRefs.LBoundary->GetTransform()->LocalPosition(), {0, 0, -8});
    // A corner has two walls, in the order left, right, up, down.
    EXPECT_EQ(Walls(TileOf(maker, 5)), (std::vector<std::string>{"R-Boundary", "D-Boundary"}));
    // Tile 5 is at (2, 1), where x + 1 leaves the image. Its Down wall therefore stands half a
    // tile along +x, turned by -90 degrees about y.
    ExpectVec(Zimra::Tech::TidyAngles(TileOf(maker, 5)->BoundaryRefs.DBoundary->GetTransform()->LocalEulerAngles()), {0, -90, 0});
    ExpectVec(TileOf(maker, 5)->BoundaryRefs.DBoundary->GetTransform()->LocalPosition(), {8, 0, 0});
    auto* manager = maker->TileParent()->GetGameObject()->GetComponent<MapManager>();
    ASSERT_NE(manager, nullptr);
    // The manager on the tiles' parent holds the tiles in number order, so an index into its list
    // is a tile number.
    ASSERT_EQ(manager->MapTiles.size(), 6u);
    EXPECT_EQ(manager->MapTiles[3].Get(), TileOf(maker, 3));

    // A second build replaces the first.
    maker->GenerateFromMap();
    // A single child means the old tiles' parent is gone by the time the call returns. Tile
    // pointers taken from the first build, such as two, must not be used from here on.
    EXPECT_EQ(maker->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(maker->Tiles().size(), 6u);
}

TEST_F(MapMakerTest, TransparentPixelsMakeNoTileAndIgnoredTilesGetNoWalls) {
    // x 0: tile, gap; x 1: gap, gap; x 2: tile, tile. An isolated tile 0,
    // and tiles 1 and 2 side by side, tile 2 ignored for walls.
    Image image = Filled(3, 2);
    image.SetPixel(0, 1, {0, 0, 0, 0});
    image.SetPixel(1, 0, {9, 9, 9, 0});  // any colour, alpha 0
    image.SetPixel(1, 1, {0, 0, 0, 0});
    // The second colour kind, so this tile gets the other display template.
    image.SetPixel(2, 1, GRASS);
    MapMaker* maker = NewMaker(TestMap(R"("TilesToIgnoreBoundaryWalls": [2])"), image);
    // Capturing starts before the build, so the message about the ignored tile is caught.
    LogCapture log;
    maker->GenerateFromMap();
    ASSERT_EQ(maker->Tiles().size(), 3u);
    // Numbers skip the gaps but positions do not: tile 1 comes from pixel (2, 0) and so stands at
    // x = 2 * 16 = 32.
    ExpectVec(TileOf(maker, 1)->GetTransform()->Position(), {32, 0, 0});
    ExpectVec(TileOf(maker, 2)->GetTransform()->Position(), {32, 0, 16});
    EXPECT_EQ(TileOf(maker, 2)->DisplayObject->GetName(), "Display");
    EXPECT_EQ(Walls(TileOf(maker, 0)), (std::vector<std::string>{"L-Boundary", "R-Boundary", "U-Boundary", "D-Boundary"}));
    // No wall on the right, where tile 2 lies. Being ignored for walls does not stop tile 2 from
    // counting as a neighbour.
    EXPECT_EQ(Walls(TileOf(maker, 1)), (std::vector<std::string>{"L-Boundary", "U-Boundary", "D-Boundary"}));
    // Its right, upper and lower sides are all open, so without the ignore entry this tile would
    // have three walls.
    EXPECT_TRUE(Walls(TileOf(maker, 2)).empty());
    EXPECT_FALSE(TileOf(maker, 2)->BoundaryRefs.UBoundary);
    EXPECT_EQ(log.Count("Continue Called"), 1);
}

TEST_F(MapMakerTest, ZoneItemsAndGroupsSitOnTheirTiles) {
    // The zone settings name tile 4 before tile 1 on purpose of the numbering check below, and the
    // second group depends on the lead tile of the first.
    auto map = TestMap(R"(
        "ZoneSettings": [{"TileNumber": 4, "ZonesConfig": [{"Zone": "TestZone", "Cost": 70, "PosOffset": [1, 0, 2]}]},
                         {"TileNumber": 1, "ZonesConfig": [{"Zone": "TestZone", "Cost": 30, "RotOffset": [0, 90, 0]},
                                                           {"Zone": "TestZone", "Cost": 40, "ManualUnlock": true}]}],
        "TileUnlockSettings": [{"TileNumbers": [2, 3], "Cost": 50, "DependentTile": 0,
                                "PosCanvas": [0, 3, 0], "RotCanvas": [45, 0, 0], "PosTrigger": [0, 0.1, -4]},
                               {"TileNumbers": [4, 5], "Cost": 90, "DependentTile": 2, "LazyUnlock": true}])");
    MapMaker* maker = NewMaker(map, Filled(3, 2));
    maker->GenerateFromMap();
    // Zone items are numbered in tile order: tile 1's first.
    MapTile* one = TileOf(maker, 1);
    ASSERT_EQ(one->ZoneItems.size(), 2u);
    EXPECT_EQ(one->ZoneItems[0]->ItemId, 0);
    EXPECT_EQ(one->ZoneItems[1]->ItemId, 1);
    EXPECT_TRUE(one->ZoneItems[1]->ZoneManualUnlock);
    EXPECT_FALSE(one->ZoneItems[0]->ZoneManualUnlock);
    ExpectVec(one->ZoneItems[0]->GetTransform()->LocalEulerAngles(), {0, 90, 0});
    // The configured cost reaches both the pay spot, which charges it, and the tag, which shows
    // it.
    EXPECT_EQ(one->ZoneItems[0]->UnlockTrigger->BaseUnlockCost, 30);
    EXPECT_EQ(one->ZoneItems[0]->UnlockUI->Text(), "30");
    // Listed first in the settings, yet it gets number 2, after the two items of tile 1.
    IZoneItem* four = TileOf(maker, 4)->ZoneItems.at(0).Get();
    EXPECT_EQ(four->ItemId, 2);
    EXPECT_EQ(four->GetTransform()->GetParent(), TileOf(maker, 4)->GetTransform());
    ExpectVec(four->GetTransform()->LocalPosition(), {1, 0, 2});

    // Groups: price tag and pay spot on the lead tile only.
    MapTile* lead = TileOf(maker, 2);
    ASSERT_TRUE(lead->UnlockUI && lead->UnlockTrigger);
    // Tile 3 belongs to the group but is not first in TileNumbers, so it has no pay spot of its
    // own.
    EXPECT_FALSE(TileOf(maker, 3)->UnlockTrigger);
    EXPECT_EQ(lead->UnlockUI->Text(), "50");
    ExpectVec(lead->UnlockUI->GetTransform()->LocalPosition(), {0, 3, 0});
    ExpectVec(lead->UnlockUI->GetTransform()->LocalEulerAngles(), {45, 0, 0});
    ExpectVec(lead->UnlockTrigger->GetTransform()->LocalPosition(), {0, 0.1f, -4});
    // The tile refers to its pay spot through a more general type; the cast reaches the list of
    // items and the tag.
    auto* trigger = dynamic_cast<MapTileUnlockTrigger*>(lead->UnlockTrigger.Get());
    ASSERT_NE(trigger, nullptr);
    // The spot's number is the index of its group in TileUnlockSettings; the second group's spot
    // has 1.
    EXPECT_EQ(trigger->ItemId, 0);
    EXPECT_EQ(trigger->BaseUnlockCost, 50);
    EXPECT_EQ(trigger->UnlockUI.Get(), lead->UnlockUI.Get());
    // One payment unlocks the whole group, so tiles 2 and 3 are both listed.
    ASSERT_EQ(trigger->ItemsToUnlock.size(), 2u);
    EXPECT_EQ(trigger->ItemsToUnlock[1].Get(), TileOf(maker, 3));
    EXPECT_EQ(TileOf(maker, 4)->UnlockTrigger->ItemId, 1);
    // The dependency is stored the other way round from the settings: the group names tile 0 as
    // the one it waits for, and tile 0 holds the list to notify. That list has the lead tile
    // alone, not both tiles of the group.
    ASSERT_EQ(TileOf(maker, 0)->DependentItemsToNotifyOnUnlock.size(), 1u);
    EXPECT_EQ(TileOf(maker, 0)->DependentItemsToNotifyOnUnlock[0].Get(), lead);
    EXPECT_EQ(lead->DependentItemsToNotifyOnUnlock.at(0).Get(), TileOf(maker, 4));
}

TEST_F(MapMakerTest, ResetGivesEachTileItsStartState) {
    auto map = TestMap(R"(
        "ZoneSettings": [{"TileNumber": 0, "ZonesConfig": [{"Zone": "TestZone", "Cost": 10}]}],
        "TileUnlockSettings": [{"TileNumbers": [2, 3], "Cost": 50, "DependentTile": 0},
                               {"TileNumbers": [4], "Cost": 90, "DependentTile": 2, "LazyUnlock": true}],
        "TileToBeAvailableAtStart": [0])");
    MapMaker* maker = NewMaker(map, Filled(3, 2));
    maker->GenerateFromMap();
    maker->ResetToInitialState();
    // Tile 0 is named as a start tile, and tiles 1 and 5 are in no group, so they are available.
    // Tiles 2 and 3 wait for tile 0, which is available, so they are for sale. Tile 4 is in a lazy
    // group waiting for tile 2, which is not unlocked yet, so it is hidden.
    const State want[6] = {State::AVAILABLE, State::AVAILABLE, State::AVAILABLE_FOR_UNLOCK,
                           State::AVAILABLE_FOR_UNLOCK, State::HIDDEN, State::AVAILABLE};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(TileOf(maker, n)->CurrentState(), want[n]) << "tile " << n;
    // What each state shows.
    EXPECT_TRUE(TileOf(maker, 1)->DisplayObject->ActiveSelf());
    EXPECT_TRUE(TileOf(maker, 1)->ItemCollider->GetGameObject()->ActiveSelf());
    // A tile for sale shows its tag and pay spot while its display stays off.
    EXPECT_FALSE(TileOf(maker, 2)->DisplayObject->ActiveSelf());
    EXPECT_TRUE(TileOf(maker, 2)->UnlockUI->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(TileOf(maker, 2)->UnlockTrigger->GetGameObject()->ActiveSelf());
    // A hidden tile shows neither: both its floor collider and its price tag are off.
    EXPECT_FALSE(TileOf(maker, 4)->ItemCollider->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(TileOf(maker, 4)->UnlockUI->GetGameObject()->ActiveSelf());
    // The start tile's zone item is for sale: its tag on, its collider off.
    IZoneItem* zone = TileOf(maker, 0)->ZoneItems.at(0).Get();
    EXPECT_EQ(zone->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_TRUE(zone->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(zone->UnlockUI->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(zone->m_ZoneCollider->GetGameObject()->ActiveSelf());
}

TEST_F(MapMakerTest, ContentFaultsStopTheBuildNamingFileAndPixelOrField) {
    // Each case adds JSON to the map, may repaint the image, and names a piece of the expected
    // message. The pixel with alpha 128 shows that a half-transparent pixel is no gap and still
    // needs a tile kind. Tile 6 is the first number past the end of a six-tile map.
    struct Case {
        const char* extra;
        std::function<void(Image&)> paint;
        const char* want;
    } cases[] = {
        {"", [](Image& i) { i.SetPixel(2, 1, {1, 2, 3, 255}); }, "test-map.png: pixel (2, 1): colour #010203FF has no tile kind"},
        {"", [](Image& i) { i.SetPixel(0, 0, {1, 2, 3, 128}); }, "pixel (0, 0)"},
        {R"("TileUnlockSettings": [{"TileNumbers": [2, 6], "Cost": 5, "DependentTile": 0}])", {},
         "test-map.json: TileUnlockSettings[0].TileNumbers[1]: there is no tile 6 (the map has 6 tiles, 0 to 5)"},
        {R"("TileUnlockSettings": [{"TileNumbers": [2], "DependentTile": 9}])", {}, "TileUnlockSettings[0].DependentTile"},
        {R"("ZoneSettings": [{"TileNumber": 7}])", {}, "ZoneSettings[0].TileNumber: there is no tile 7"},
        {R"("TileToBeAvailableAtStart": [6])", {}, "TileToBeAvailableAtStart[0]"},
    };
    for (const Case& c : cases) {
        Image image = Filled(3, 2);
        // Cases with {} hold an empty function, and calling that would throw
        // std::bad_function_call.
        if (c.paint) c.paint(image);
        MapMaker* maker = NewMaker(TestMap(c.extra), image);
        try {
            // Tile numbers are checked here and not when the map is read, because the number of
            // tiles depends on the image.
            maker->GenerateFromMap();
            ADD_FAILURE() << "built despite: " << c.want;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.want), std::string::npos) << e.what();
        }
    }
    // A group without tiles is refused when the asset is read.
    EXPECT_THROW(TestMap(R"("TileUnlockSettings": [{"TileNumbers": []}])"), AssetError);
    // So is a template the engine does not have, naming the field.
    try {
        // No maker is needed: TestMap() itself throws while reading the JSON.
        TestMap(R"("ZoneSettings": [{"TileNumber": 0, "ZonesConfig": [{"Zone": "TestZome"}]}])");
        ADD_FAILURE() << "an unknown zone template was accepted";
    } catch (const AssetError& e) {
        // The field is a full path with indices, so a designer can find the entry among several
        // zones.
        EXPECT_EQ(e.Field(), "ZoneSettings[0].ZonesConfig[0].Zone");
        EXPECT_NE(std::string(e.what()).find("unknown template \"TestZome\""), std::string::npos) << e.what();
    }
}

TEST_F(MapMakerTest, AFullLayoutBuildsButNotMoreObjectsThanTheGameReads) {
    // 64 x 64 tiles, their floors and the outer walls fit a map fragment...
    MapMaker* full = NewMaker(TestMap(), Filled(MapMaker::MAX_MAP_SIDE, MapMaker::MAX_MAP_SIDE));
    full->GenerateFromMap();
    // 64 * 64 = 4096, so the largest image reaches the tile limit exactly.
    EXPECT_EQ(full->Tiles().size(), size_t(MAX_MAP_TILES));
    // ...a price tag and a pay spot on each of them too do not: refused before anything is written.
    std::string groups;
    // Every fourth tile leads a group of its own, 4096 / 4 = 1024 groups, and their tags and pay
    // spots add 2048 objects. With 4096 tiles, 4096 displays and 4 * 64 = 256 outer walls that
    // makes 10496. The comma goes before every entry but the first.
    for (int n = 0; n < MAX_MAP_TILES; n += 4) groups += (n ? "," : "") + std::string(R"({"TileNumbers": [)") + std::to_string(n) + "]}";
    MapMaker* crowded = NewMaker(TestMap(R"("TileUnlockSettings": [)" + groups + "]"),
                                 Filled(MapMaker::MAX_MAP_SIDE, MapMaker::MAX_MAP_SIDE));
    try {
        crowded->GenerateFromMap();
        ADD_FAILURE() << "built";
    } catch (const AssetError& e) {
        // The fault is charged to the map file and not to the image, which is within its limits.
        EXPECT_EQ(e.File(), "test-map.json");
        EXPECT_NE(std::string(e.what()).find("objects, more than the 10000 a map fragment holds"), std::string::npos) << e.what();
    }
}

TEST_F(MapMakerTest, LayoutImagesMustBeSmallPngs) {
    const std::vector<uint8_t> png = Filled(3, 2).EncodePng();
    EXPECT_EQ(MapMaker::LoadMapLayout(png, "ok.png").Width(), 3);
    // One pixel too wide and otherwise a valid PNG, so the size check is what refuses it.
    const std::vector<uint8_t> big = Filled(MapMaker::MAX_MAP_SIDE + 1, 2).EncodePng();
    const std::vector<uint8_t> empty;
    // Longer than the eight-byte PNG signature, so it fails for its content and not for being
    // short.
    const std::string notPng = "GIF89a not a png at all, just text";
    // Forty bytes hold the signature (8) and the whole header chunk (25) but not the pixel data.
    // The size can thus be read, and the failure comes from decoding.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
    struct Case {
        std::vector<uint8_t> bytes;
        const char* want;
    } cases[] = {
        {empty, "map.png: the layout image is empty"},
        {std::vector<uint8_t>(notPng.begin(), notPng.end()), "map.png: the layout image is not a PNG"},
        {big, "65x2 pixels; a map is at most 64x64"},
        {truncated, "map.png: not a readable image"},
    };
    for (const Case& c : cases) {
        try {
            MapMaker::LoadMapLayout(c.bytes, "map.png");
            ADD_FAILURE() << "accepted: " << c.want;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.want), std::string::npos) << e.what();
        }
    }
}

TEST_F(MapMakerTest, CaptureTakesTheGroupsOwnTagAndSpotAndTheFragmentRoundTrips) {
    // Tile 2 leads the group and also carries a zone item, so two tags and two pay spots lie
    // beneath it. The test turns on capture picking the right pair.
    auto map = TestMap(R"(
        "ZoneSettings": [{"TileNumber": 2, "ZonesConfig": [{"Zone": "TestZone", "Cost": 10}]}],
        "TileUnlockSettings": [{"TileNumbers": [2, 3], "Cost": 50, "DependentTile": 0}],
        "TileToBeAvailableAtStart": [0])");
    MapMaker* maker = NewMaker(map, Filled(3, 2));
    maker->GenerateFromMap();
    maker->ResetToInitialState();
    // The text before the designer's change, kept to show later that the change reaches the
    // fragment.
    const std::string first = MapFragmentText(CaptureMapFragment(*maker->TileParent()));

    // A designer moves the price tag and the pay spot of the group whose lead
    // tile also carries a zone item (with a tag and pay spot of its own).
    MapTile* lead = TileOf(maker, 2);
    lead->UnlockUI->GetTransform()->SetLocalPosition({1, 4, 2});
    lead->UnlockTrigger->GetTransform()->SetLocalEulerAngles({0, 30, 0});
    // Reads placements from the scene back into the map object. The maker shares that object with
    // this test, so the result can be read through map.
    maker->GenerateFromScene();
    EXPECT_EQ(map->TileUnlockSettings[0].PosCanvas, Vector3(1, 4, 2));
    // The angle gets a tolerance where the position is compared exactly, because it passes through
    // a rotation and back.
    EXPECT_NEAR(map->TileUnlockSettings[0].RotTrigger.y, 30, 1e-3);
    // The parent tells the two pay spots apart: the group's is a direct child of the tile, while
    // the zone item's hangs one level deeper, under the item.
    EXPECT_TRUE(dynamic_cast<MapTileUnlockTrigger*>(lead->UnlockTrigger.Get()) &&
                lead->UnlockTrigger->GetTransform()->GetParent() == lead->GetTransform())
        << "the tile keeps the group's pay spot, not its zone item's";

    // The next build reproduces the move; the fragment of a build, built and
    // captured again, is the same text.
    maker->GenerateFromMap();
    // The first text was captured after a reset too, so states do not account for the difference
    // found below.
    maker->ResetToInitialState();
    MapFragment fragment = CaptureMapFragment(*maker->TileParent());
    // Looked up again because the rebuild replaced the tiles, which leaves lead pointing at an old
    // one.
    EXPECT_EQ(TileOf(maker, 2)->UnlockUI->GetTransform()->LocalPosition(), Vector3(1, 4, 2));
    EXPECT_NE(MapFragmentText(fragment), first);
    const std::string text = MapFragmentText(fragment);
    GameObject* rebuilt = BuildMapFragment(ParseMapFragment(text, "map.fragment.json"), nullptr, "map.fragment.json");
    // The rebuilt map comes back switched off, so the caller decides when it goes live.
    EXPECT_FALSE(rebuilt->ActiveSelf());
    // Parsing, building and capturing must give back the same text, so nothing the fragment stores
    // is lost or reordered on the way.
    EXPECT_EQ(MapFragmentText(CaptureMapFragment(*rebuilt->GetTransform())), text);
    auto* manager = rebuilt->GetComponent<MapManager>();
    ASSERT_EQ(manager->MapTiles.size(), 6u);
    MapTile* again = manager->MapTiles[2].Get();
    EXPECT_EQ(again->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    // Compared with the rebuilt manager's own tiles: the references must lead to the new objects,
    // not to those of the maker still in the scene.
    EXPECT_EQ(again->Neighbours.Up.Get(), manager->MapTiles[0].Get());
    EXPECT_EQ(again->BoundaryRefs.LBoundary->GetName(), "L-Boundary");
    EXPECT_EQ(again->ZoneItems.at(0)->UnlockTrigger->BaseUnlockCost, 10);
    EXPECT_EQ(manager->MapTiles[0]->DependentItemsToNotifyOnUnlock.at(0).Get(), again);
}

TEST_F(MapMakerTest, AFragmentThatDoesNotMatchItsHierarchyIsRefusedWhole) {
    MapMaker* maker = NewMaker(TestMap(R"("TileUnlockSettings": [{"TileNumbers": [1], "Cost": 5, "DependentTile": 0}])"),
                               Filled(1, 2));
    maker->GenerateFromMap();
    // Captured once and copied for each case, so one case's damage does not leak into the next.
    const MapFragment good = CaptureMapFragment(*maker->TileParent());
    // The map has two tiles and one group. A tile's ItemId must equal its place in the list, and a
    // group's ItemId is part of its tag's name, hence the search for PriceTag4. TestFloor is a
    // known template without a MapTile, whereas NoSuchTemplate is not registered at all.
    struct Case {
        std::function<void(MapFragment&)> spoil;
        const char* want;
    } cases[] = {
        {[](MapFragment& f) { f.Tiles[0].Right = 5; }, "f.json: Tiles[0].Right: there is no tile 5"},
        {[](MapFragment& f) { f.Tiles[1].ItemId = 3; }, "Tiles[1].ItemId"},
        {[](MapFragment& f) { f.TilesParent.children.pop_back(); }, "Tiles[1]: no object \"Tile1\""},
        {[](MapFragment& f) { f.Groups[0].ItemId = 4; }, "Groups[0]: no object \"PriceTag4\""},
        {[](MapFragment& f) { f.TilesParent.children[0].templateName = "TestFloor"; }, "\"TilesParent/Tile0\" has no MapTile"},
        {[](MapFragment& f) { f.TilesParent.children[0].templateName = "NoSuchTemplate"; }, "NoSuchTemplate"},
        {[](MapFragment& f) { f.Tiles.resize(MAX_MAP_TILES + 1); }, "Tiles: a map has at most 4096 tiles, this one 4097"},
    };
    for (const Case& c : cases) {
        MapFragment f = good;
        c.spoil(f);
        // Counts the scene's root objects before the attempt. The build gets a null parent, so a
        // map left behind would show up as one more root. The callback returns true to keep the
        // walk going.
        const size_t roots = [] {
            size_t n = 0;
            Engine::Get().ForEachRootInLoadedScenes([&](GameObject*) { return ++n, true; });
            return n;
        }();
        try {
            BuildMapFragment(f, nullptr, "f.json");
            ADD_FAILURE() << "built despite: " << c.want;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.want), std::string::npos) << e.what();
        }
        size_t after = 0;
        Engine::Get().ForEachRootInLoadedScenes([&](GameObject*) { return ++after, true; });
        // The maker's own root is in both counts, so they are equal exactly when the refused build
        // added no root that stayed.
        EXPECT_EQ(after, roots) << "nothing of a refused map is left in the scene";
    }
}

} // namespace
