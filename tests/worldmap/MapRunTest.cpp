// The world map at run time: restoring and saving every item, pay spots
// draining coins, dependent tiles and zone items, and the world popups.
#include <gtest/gtest.h>

#include "GameSession.h"
#include "MapFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Hud.h"
#include "game/worldmap/WorldHud.h"
#include "zimra/idlearcade/map/WorldPopups.h"
#include "zimra/sdk/DBManager.h"

using namespace engine;
using namespace maptest;
using State = IUnlockItem::State;
using Zimra::Tech::Bindings::Currency;

namespace {

// Tiles 0 and 1 free (0 the start tile), group 0 = tiles 2 and 3 for 5
// coins after tile 0, group 1 = tiles 4 and 5 for 50 after tile 2, hidden
// until then; tile 3 has an automatic zone item, tile 4 a manual one.
const char* MAP = R"(
    "ZoneSettings": [{"TileNumber": 3, "ZonesConfig": [{"Zone": "TestZone", "Cost": 20}]},
                     {"TileNumber": 4, "ZonesConfig": [{"Zone": "TestZone", "Cost": 30, "ManualUnlock": true}]}],
    "TileUnlockSettings": [{"TileNumbers": [2, 3], "Cost": 5, "DependentTile": 0},
                           {"TileNumbers": [4, 5], "Cost": 50, "DependentTile": 2, "LazyUnlock": true}],
    "TileToBeAvailableAtStart": [0])";

// Fixture that plays one map through several runs on one save folder. The folder is declared
// before the session, so it is destroyed after it and the data outlives each run. The map pointer
// is not owned and belongs to the current run: every Start replaces it, so tiles and spots fetched
// earlier must be fetched again through Tile and Spot.
struct MapRun : ::testing::Test {
    gametest::TestFolder folder;
    std::unique_ptr<gametest::GameSession> session;
    MapManager* map = nullptr;

    MapRun() { Start(); }

    // A fresh run over the same data folder: the authoring build and reset,
    // then the map as the game loads it, woken.
    void Start(std::function<void()> beforeWake = {}) {
        // The old run has to be gone before the next one opens the same folder. Assigning the new
        // session alone would construct it while the old one was still alive.
        session.reset();
        session = std::make_unique<gametest::GameSession>(folder.Path());
        session->BuildRoot();
        RegisterMapTemplates();
        MapMaker* maker = NewMaker(TestMap(MAP), Filled(3, 2));
        maker->GenerateFromMap();
        maker->ResetToInitialState();
        // The fragment is taken before the maker is destroyed, so the map under test is rebuilt
        // from captured data and shares no objects with the authoring build.
        const MapFragment fragment = CaptureMapFragment(*maker->TileParent());
        DestroyImmediate(maker->GetGameObject());
        GameObject* root = BuildMapFragment(fragment, nullptr, "map.fragment.json");
        map = root->GetComponent<MapManager>();
        // The hook runs when the map exists but has not woken, the one moment at which a test can
        // alter built values, such as a price, before the saved state is applied.
        if (beforeWake) beforeWake();
        root->SetActive(true);
        session->driver.Frame();
    }
    // The clean way to end a run: everything pending is committed first. Tests that call Start
    // directly skip this commit on purpose and see only what had already reached the disk.
    void Restart() {
        Db()->CommitDB();
        Start();
    }
    Zimra::Tech::DBManager* Db() { return session->Manager<Zimra::Tech::DBManager>(); }
    Zimra::Tech::CurrencyManager* Coins() { return session->Manager<Zimra::Tech::CurrencyManager>(); }
    MapTile* Tile(int n) { return map->MapTiles.at(size_t(n)).Get(); }
    // Takes the first tile of a group, 2 or 4 on this map, since that is the tile the tests reach
    // the group's pay spot through. The cast gives null if the tile carries another kind of
    // trigger.
    MapTileUnlockTrigger* Spot(int lead) { return dynamic_cast<MapTileUnlockTrigger*>(Tile(lead)->UnlockTrigger.Get()); }
    // Reads the stored record, not the live tiles. With no record yet it returns an empty map, so
    // a missing key and an empty record look alike here; HasKey tells them apart.
    std::map<std::string, State> Saved() {
        return Db()->GetPayload(MapManager::StoreKey(), MapManager::Payload{}).ItemIdToStateDict;
    }
};

TEST_F(MapRun, FirstRunShowsTheBuiltStatesAndWritesNothing) {
    // Group 0 is for sale from the start because tile 0, on which it depends, is already open.
    // Group 1 waits for tile 2 and is lazy, so it is hidden and not merely shut.
    const State want[6] = {State::AVAILABLE, State::AVAILABLE, State::AVAILABLE_FOR_UNLOCK,
                           State::AVAILABLE_FOR_UNLOCK, State::HIDDEN, State::HIDDEN};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(Tile(n)->CurrentState(), want[n]) << "tile " << n;
    EXPECT_TRUE(Tile(0)->DisplayObject->ActiveInHierarchy());
    EXPECT_FALSE(Tile(2)->DisplayObject->ActiveInHierarchy());
    EXPECT_TRUE(Tile(2)->UnlockUI->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Tile(2)->UnlockUI->Text(), "5");
    EXPECT_FALSE(Db()->HasKey(MapManager::StoreKey()));
    EXPECT_FALSE(Db()->HasKey(Spot(2)->DBKey()));
    // The key is pinned literally because part-paid prices are stored under it: with a different
    // key, existing saves would no longer find what was paid.
    EXPECT_EQ(Spot(2)->DBKey(), "MapTileUnlockTrigger_Key_0_2_3_");
}

TEST_F(MapRun, PayingAGroupUnlocksItSavesEveryChangeAndARestartRestoresIt) {
    Coins()->SetCurrencyCount(Currency::Coin, 100);
    MapTileUnlockTrigger* spot = Spot(2);
    spot->StartUnlock();
    // The drain takes one coin a frame, so two frames bring the price from 5 to 3.
    session->driver.Frames(2);
    EXPECT_EQ(spot->RemainingCost(), 3);
    EXPECT_EQ(Tile(2)->UnlockUI->Text(), "3");
    // Coins earned meanwhile stay earned: the drain takes, it never sets.
    Coins()->IncrementCurrencyCountBy(Currency::Coin, 10);
    // Three more frames pay the rest: 100 - 2 + 10 - 3 = 105. A drain that wrote back a total
    // remembered from its start would lose the 10 coins earned in between.
    session->driver.Frames(3);
    EXPECT_TRUE(spot->HasTrigerredUnlock());
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 105);
    // Extra frames with coins still in hand show that a paid spot stops by itself, without
    // EndUnlock being called.
    session->driver.Frames(3);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 105) << "never more than the price";

    EXPECT_EQ(Tile(2)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Tile(3)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Tile(4)->CurrentState(), State::AVAILABLE_FOR_UNLOCK) << "the dependent group's lead";
    EXPECT_EQ(Tile(5)->CurrentState(), State::HIDDEN);
    // The automatic zone item goes on sale as soon as its own tile opens; it does not open along
    // with it.
    IZoneItem* cart = Tile(3)->ZoneItems.at(0).Get();
    EXPECT_EQ(cart->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_TRUE(cart->UnlockUI->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Tile(4)->ZoneItems.at(0)->CurrentState(), State::HIDDEN) << "manual zone items wait";
    EXPECT_FALSE(spot->GetGameObject()->ActiveInHierarchy());
    // Only items whose state changed are recorded. Tiles 0, 1 and 5 and the manual zone item still
    // have their built state, so they have no entry.
    const std::map<std::string, State> want = {{"MAP_2", State::AVAILABLE},
                                               {"MAP_3", State::AVAILABLE},
                                               {"MAP_4", State::AVAILABLE_FOR_UNLOCK},
                                               {"ZONE_0", State::AVAILABLE_FOR_UNLOCK}};
    EXPECT_EQ(Saved(), want);

    Restart();
    // Restoring must not count as a change: the record after loading is the same as before, with
    // no entries added.
    EXPECT_EQ(Saved(), want);
    EXPECT_EQ(Tile(2)->CurrentState(), State::AVAILABLE);
    EXPECT_TRUE(Tile(3)->DisplayObject->ActiveInHierarchy());
    EXPECT_TRUE(Tile(3)->ItemCollider->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Tile(4)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_TRUE(Tile(4)->UnlockUI->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Tile(3)->ZoneItems.at(0)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 105);

    // The manual zone item waits for its own unlock.
    map->ManualUnlock(4, 0);
    // The manual unlock goes straight from HIDDEN to AVAILABLE, even though tile 4 itself is still
    // only for sale.
    EXPECT_EQ(Tile(4)->ZoneItems.at(0)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Saved().at("ZONE_1"), State::AVAILABLE);
    // Tile 4 has a single zone item, so index 1 is past its end; the tiles run from 0 to 5, so
    // tile 6 does not exist either. Both throw instead of being ignored.
    EXPECT_THROW(map->ManualUnlock(4, 1), std::out_of_range);
    EXPECT_THROW(map->ManualUnlock(6, 0), std::out_of_range);
}

TEST_F(MapRun, WhatWasPaidSurvivesLeavingAndASaveWhileStanding) {
    // Unlock group 0 so that group 1 (50 coins) is for sale.
    Coins()->SetCurrencyCount(Currency::Coin, 5);
    Spot(2)->StartUnlock();
    // Five frames pay the price of 5 and one is to spare.
    session->driver.Frames(6);
    ASSERT_EQ(Tile(4)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);

    Coins()->SetCurrencyCount(Currency::Coin, 13);
    Spot(4)->StartUnlock();
    // Thirteen coins last thirteen frames and leave 50 - 13 = 37 to pay; the other seven frames
    // find no coins and must change nothing.
    session->driver.Frames(20);
    EXPECT_FALSE(Spot(4)->IsReducingCoins()) << "out of coins: draining stops";
    EXPECT_EQ(Spot(4)->RemainingCost(), 37);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 0);
    // The player is still standing there when the app is sent away (the
    // store commits) and then killed.
    Db()->CommitDB();
    // EndUnlock has not been called, so the remaining price must have been stored by the paying
    // itself and not by the player leaving.
    Start();
    EXPECT_EQ(Spot(4)->RemainingCost(), 37);
    EXPECT_EQ(Tile(4)->UnlockUI->Text(), "37");
    // Leaving stores it too; coming back with coins finishes it.
    Coins()->SetCurrencyCount(Currency::Coin, 40);
    Spot(4)->StartUnlock();
    // Seven of the 40 coins go, so the price falls from 37 to 30 and 33 coins stay.
    session->driver.Frames(7);
    Spot(4)->EndUnlock();
    Restart();
    EXPECT_EQ(Spot(4)->RemainingCost(), 30);
    Spot(4)->StartUnlock();
    // Thirty frames finish the price and leave 33 - 30 = 3 coins. Tile 5 was hidden until now and
    // opens together with its lead.
    session->driver.Frames(31);
    EXPECT_EQ(Tile(5)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 3);
}

// Start() without a commit is a crash: the run dies as it stands. The coins
// are on disk at once, so what the price got must be there too.
TEST_F(MapRun, ACrashWhilePayingKeepsWhatThePriceGot) {
    Coins()->SetCurrencyCount(Currency::Coin, 100);
    Spot(2)->StartUnlock();
    session->driver.Frames(2);
    ASSERT_EQ(Spot(2)->RemainingCost(), 3);
    // No commit comes before this. Coins and price must agree afterwards: 2 paid, 3 to go, 98
    // left. If only the coins had been written, the player would pay those 2 again.
    Start();
    EXPECT_EQ(Spot(2)->RemainingCost(), 3);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 98);
    Spot(2)->StartUnlock();
    session->driver.Frames(5);
    ASSERT_EQ(Tile(3)->CurrentState(), State::AVAILABLE);
    // Again without a commit, now after the unlock: the opened tiles, the dependent group's lead
    // and the zone item must have reached the disk as well as the coins.
    Start();
    EXPECT_EQ(Tile(2)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Tile(3)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Tile(4)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(Tile(3)->ZoneItems.at(0)->CurrentState(), State::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), 95);
}

TEST_F(MapRun, DrainEdgeCases) {
    // One row is a price, a purse and a number of frames, then what is expected. In the last row 3
    // coins go in three frames, 5 - 3 = 2 remain, and the seven frames left over do nothing.
    struct Case {
        int price, coins, frames;
        bool fired;
        int remaining, coinsAfter;
        const char* what;
    } cases[] = {
        {1, 3, 1, true, 0, 2, "the last coin goes in the first frame"},
        {0, 0, 1, true, 0, 0, "a zero price unlocks at once, even without coins"},
        {0, 5, 1, true, 0, 5, "a zero price takes no coin"},
        {5, 0, 1, false, 5, 0, "no coins: nothing happens"},
        {5, 3, 10, false, 2, 0, "runs out part-way"},
    };
    for (const Case& c : cases) {
        // Each case from a fresh save: a pay step commits what it paid.
        Db()->DeleteDB();
        Db()->CommitDB();
        // The price is set before the map wakes, so the spot starts its run with it.
        Start([&] { Spot(2)->BaseUnlockCost = c.price; });
        Coins()->SetCurrencyCount(Currency::Coin, c.coins);
        Spot(2)->StartUnlock();
        session->driver.Frames(c.frames);
        EXPECT_EQ(Spot(2)->HasTrigerredUnlock(), c.fired) << c.what;
        EXPECT_EQ(Spot(2)->RemainingCost(), c.remaining) << c.what;
        EXPECT_EQ(Coins()->GetCurrencyCount(Currency::Coin), c.coinsAfter) << c.what;
        // Draining has ended in every row, whether the price was met or the coins ran out.
        EXPECT_FALSE(Spot(2)->IsReducingCoins()) << c.what;
        EXPECT_EQ(Tile(3)->CurrentState(), c.fired ? State::AVAILABLE : State::AVAILABLE_FOR_UNLOCK) << c.what;
    }
}

TEST_F(MapRun, SavedEntriesOfItemsTheMapNoLongerHasAreIgnoredWithAWarning) {
    MapManager::Payload old;
    old.ItemIdToStateDict = {{"MAP_2", State::AVAILABLE}, {"MAP_57", State::AVAILABLE}, {"ZONE_9", State::HIDDEN},
                             {"MAP_3", State::AVAILABLE}, {"MAP_4", State(7)}};
    Db()->SetPayload(MapManager::StoreKey(), old);
    Db()->CommitDB();
    // Capturing starts before the run does, because the warnings come while the saved state is
    // being restored.
    LogCapture log;
    Start();
    EXPECT_EQ(log.Count("MapManager: the saved map state names MAP_57 (AVAILABLE), which this map does not have; ignored"), 1);
    EXPECT_EQ(log.Count("ZONE_9"), 1);
    EXPECT_EQ(log.Count("the saved map state gives MAP_4 the state 7, which is none"), 1);
    // Tile 2 is restored as AVAILABLE, yet tile 4, which depends on it, stays hidden: restoring
    // applies each item's own entry and does not replay the unlock that would put dependents on
    // sale.
    EXPECT_EQ(Tile(4)->CurrentState(), State::HIDDEN) << "the built state";
    EXPECT_EQ(Tile(2)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Tile(3)->CurrentState(), State::AVAILABLE);
    EXPECT_EQ(Tile(0)->CurrentState(), State::AVAILABLE);
    // Entries that could not be applied, the two unknown items and the bad state, stay in the
    // record beside the two good ones.
    EXPECT_EQ(Saved().size(), 5u) << "nothing saved is lost";
}

TEST_F(MapRun, StateChangeEventsComeBeforeTheChangeAndOnlyForAChange) {
    std::vector<std::string> seen;
    // The listener notes the state the item still has and the one it is going to, which shows that
    // it is called before the new state is written.
    Tile(2)->OnStateChange.Add([&](IUnlockItem& item, State from, State to) {
        seen.push_back(std::string(StateName(item.CurrentState())) + ">" + std::string(StateName(to)));
        EXPECT_EQ(item.CurrentState(), from);
    });
    // Tile 2 is already for sale, so this is no change: no event fires and no record is created.
    Tile(2)->ChangeState(State::AVAILABLE_FOR_UNLOCK);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(Db()->HasKey(MapManager::StoreKey()));
    LogCapture log;
    Tile(2)->ChangeState(State::HIDDEN);
    EXPECT_EQ(seen, (std::vector<std::string>{"AVAILABLE_FOR_UNLOCK>HIDDEN"}));
    EXPECT_TRUE(log.Contains("Here for item - 2 -- MapTile"));
    EXPECT_EQ(Saved().at("MAP_2"), State::HIDDEN);
    // The map's own record names just the changed item, not all six tiles.
    EXPECT_EQ(map->CurrentMapState().ToString(), "\nKey - MAP_2, Value - HIDDEN\n");
}

// A level controller that only knows its number.
class WorldController : public Component, public Zimra::Tech::IGameController {
public:
    // Set directly by the tests before the controller is handed to the SDK root, so the number is
    // right from the first frame.
    int world = 1;
    int CurrentLevelNumber() const override { return world; }
    void SetCurrentLevelNumber(int n) override { world = n; }
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const Zimra::Tech::GameConfig* GetGameConfig() const override { return nullptr; }

protected:
    void OnCompleteLevel(bool, int) override {}
};

TEST(WorldPopups, TheNewWorldPopupShowsOncePerNewlyReachedWorld) {
    gametest::TestFolder folder;
    // Worlds visited in order, and whether each visit shows the popup.
    const std::pair<int, bool> visits[] = {{1, false}, {3, true}, {3, false}, {2, false}, {4, true}};
    // Each visit is a session of its own on the shared folder, so only the save can tell which
    // worlds were reached. World 1 is where play begins and is not announced; world 2 after world
    // 3 is not new, as it lies below the highest reached; world 4 is.
    for (auto [world, shows] : visits) {
        gametest::GameSession session(folder.Path());
        Zimra::Tech::ZimraSDK* root = session.BuildRoot();
        auto* controller = GameObject::Create("Controller")->AddComponent<WorldController>();
        controller->world = world;
        root->SetController(controller);
        GameObject* panel = GameObject::Create("Panel");
        // The panel starts hidden, so if it is active later the popup must have opened it.
        panel->SetActive(false);
        GameObject* hud = GameObject::Create("Hud");
        auto* popup = hud->AddComponent<NewWorldPopup>();
        popup->m_Popup = panel;
        auto* label = hud->AddComponent<CurrentWorldNumber>();
        label->m_TextPlaceholder = AddLabel(hud->GetTransform());
        // The number takes the place of the # sign. The second label has none, and its text must
        // stay as it is.
        label->m_TextPlaceholder->SetText("World #");
        auto* plain = hud->AddComponent<CurrentWorldNumber>();
        plain->m_TextPlaceholder = AddLabel(hud->GetTransform());
        plain->m_TextPlaceholder->SetText("WORLD");
        session.driver.Frames(2);
        EXPECT_EQ(panel->ActiveSelf(), shows) << "world " << world;
        EXPECT_EQ(label->m_TextPlaceholder->GetText(), "World " + std::to_string(world));
        EXPECT_EQ(plain->m_TextPlaceholder->GetText(), "WORLD");
        popup->HidePopup();
        EXPECT_FALSE(panel->ActiveSelf());
        // The session ends with the loop body, so what this visit recorded is committed for the
        // next one to read.
        session.Manager<Zimra::Tech::DBManager>()->CommitDB();
    }
}

} // namespace

namespace {

TEST(WorldPopups, TheModeHudPiecesShowTheWorldAndCloseThePopup) {
    // An empty save, so no world has been reached yet and world 2 counts as new.
    gametest::TestFolder folder;
    gametest::GameSession session(folder.Path());
    Zimra::Tech::ZimraSDK* root = session.BuildRoot();
    auto* controller = GameObject::Create("Controller")->AddComponent<WorldController>();
    controller->world = 2;
    root->SetController(controller);
    GameObject* canvas = Popcorn::Content::ScreenCanvas("Hud", 10);
    Popcorn::WorldMap::WorldHud hud = Popcorn::WorldMap::BuildWorldHud(canvas->GetTransform());
    // The label and the popup get their content while frames run, so the checks have to wait for
    // them.
    session.driver.Frames(2);
    EXPECT_EQ(hud.label->m_TextPlaceholder->GetText(), "WORLD 2");
    GameObject* panel = hud.popup->m_Popup.Get();
    ASSERT_TRUE(panel->ActiveSelf()) << "world 2 is new";
    // The number and the button are looked up by child name, so renaming them where the HUD is
    // built breaks this test.
    EXPECT_EQ(panel->GetTransform()->Find("Number")->GetGameObject()->GetComponent<ui::Text>()->GetText(), "WORLD 2");
    // Invoking the click event directly needs no pointer or layout, and shows that the button is
    // wired to close the panel.
    panel->GetTransform()->Find("NewWorldOk")->GetGameObject()->GetComponent<ui::Button>()->OnClick().Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
}

} // namespace
