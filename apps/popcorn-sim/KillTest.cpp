// The save kill test: a child simulator plays a session that earns coins and
// stars, buys upgrades and shop items and equips them, and in the idle
// arcade pays zones and map tiles off (a payment a step, as the price tags
// take them) and moves on to the next world, each step committed by the
// game's own managers; it is killed at a random moment (most land inside a
// commit, as commits are most of a step's time), and after each kill a fresh
// session loads the folder as the game does and every saved feature must
// read as its last committed value or as the one being committed when the
// child died.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <typeinfo>
#include <unistd.h>

#include "Soak.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolderLock.h"
#include "game/content/Scenes.h"
#include "game/idlearcade/StandTileMap.h"
#include "game/idlearcade/StandWorld.h"
#include "game/sim/SimSession.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/IZoneItem.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/zones/IZone.h"
#include "zimra/idlearcade/zones/ZoneManager.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EnumText.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/shop/InventoryBuilder.h"
#include "zimra/shop/InventoryController.h"
#include "zimra/shop/InventoryItemUI.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

extern char** environ;

namespace popcornsim {

namespace {

using namespace Zimra::Tech;
using Snapshot = std::map<std::string, std::string>;

template <class Manager>
Manager* Find() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    Manager* m = sdk ? sdk->GetManager<Manager>() : nullptr;
    if (!m) throw std::runtime_error("kill test: the session has no " + std::string(typeid(Manager).name()));
    return m;
}

InventoryController& Shop() {
    InventoryController* shop = InventoryController::RecordedInstance();
    if (!shop || !shop->IsInitialized()) throw std::runtime_error("kill test: the shop is not set up");
    return *shop;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}

std::vector<int> UpgradeLevels() {
    auto* row = Find<UpgradeSystemManager>();
    std::vector<int> levels;
    for (int i = 0; i < row->UpgradeCount(); ++i) levels.push_back(row->GetUpgradeLvlOf(i));
    return levels;
}

std::string Text(const std::vector<int>& levels) {
    std::vector<std::string> parts;
    for (int l : levels) parts.push_back(std::to_string(l));
    return Join(parts);
}

std::string ShopText(const std::set<std::string, std::less<>>& owned, const std::string& equipped) {
    return Join(std::vector<std::string>(owned.begin(), owned.end())) + " equipped " + equipped;
}

// The idle arcade's records as the payload store holds them, one entry per
// saved value ("name:value", the names sorted): every world's zone records
// and price-tag remainders, or its map records and pay-spot remainders.
using Entries = std::map<std::string, std::string>;
using IdleArcade::IdleArcadeController;
using IdleArcade::IUnlockItem;
using IdleArcade::MapManager;
using IdleArcade::MapTileUnlockTrigger;

bool Starts(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

Entries ZoneEntries() {
    auto* db = Find<DBManager>();
    Entries out;
    const std::string remainder = std::string(ZoneUnlockUI::ZONE_UNLOCK_UI_KEY) + "_";
    for (const std::string& key : db->Keys()) {
        if (Starts(key, ZoneManager::ZONEMANAGER_PAYLOAD_KEY_PREFIX)) {
            for (auto& [zone, state] : db->GetPayload(key, ZoneManager::Payload{}).ZoneStateDict)
                out[zone] = std::string(EnumName(state));
        } else if (Starts(key, remainder)) {
            out[key.substr(remainder.size()) + " left"] = std::to_string(db->GetPayload(key, -1));
        }
    }
    return out;
}

std::string MapEntry(int world, const IUnlockItem& item) { return std::to_string(world) + "/" + MapManager::ItemKey(item); }

Entries TileEntries() {
    auto* db = Find<DBManager>();
    Entries out;
    for (const std::string& key : db->Keys()) {
        if (Starts(key, MapManager::MAP_STATE_KEY)) {
            const std::string world = key.substr(MapManager::MAP_STATE_KEY.size());
            for (auto& [item, state] : db->GetPayload(key, MapManager::Payload{}).ItemIdToStateDict)
                out[world + "/" + item] = std::string(IdleArcade::StateName(state));
        } else if (Starts(key, MapTileUnlockTrigger::DB_KEY_PREFIX)) {
            out[key.substr(MapTileUnlockTrigger::DB_KEY_PREFIX.size()) + " left"] =
                std::to_string(db->GetPayload(key, MapTileUnlockTrigger::Payload{-1}).RemainingCost);
        }
    }
    return out;
}

std::string Text(const Entries& entries) {
    std::vector<std::string> parts;
    for (auto& [k, v] : entries) parts.push_back(k + ":" + v);
    return Join(parts);
}

int SavedWorld() {
    return Find<DBManager>()
        ->GetPayload(IdleArcadeController::KEY_IDLE_WORLD_PAYLOAD, IdleArcadeController::Payload{})
        .CurrentLevelNumber;
}

// Every saved feature the session touches, read from the running game's
// managers and payload store. A mode that saves more joins with a row.
struct SavedFeature {
    const char* name;
    std::function<std::string()> read;
};

const std::vector<SavedFeature>& SavedFeatures() {
    static const std::vector<SavedFeature> features = {
        {"level", [] { return std::to_string(Find<GameLevelManager>()->CurrentLevelNumber()); }},
        {"coins", [] { return std::to_string(Find<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin)); }},
        {"stars", [] { return std::to_string(Find<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Star)); }},
        {"upgrades", [] { return Text(UpgradeLevels()); }},
        {"shop", [] { return ShopText(Shop().AvailableItems(), Shop().CurrentItem()->ItemId); }},
        {"world", [] { return std::to_string(SavedWorld()); }},
        {"zones", [] { return Text(ZoneEntries()); }},
        {"tiles", [] { return Text(TileEntries()); }},
    };
    return features;
}

Snapshot ReadFeatures() {
    Snapshot s;
    for (const SavedFeature& f : SavedFeatures()) s[f.name] = f.read();
    return s;
}

// "name=value;name=value" (values hold no ';' or '=').
std::string Encode(const Snapshot& s) {
    std::string out;
    for (auto& [k, v] : s) out += (out.empty() ? "" : ";") + k + "=" + v;
    return out;
}

Snapshot Decode(const std::string& text) {
    Snapshot s;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(';', pos);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(pos, end - pos);
        size_t eq = part.find('=');
        if (eq != std::string::npos) s[part.substr(0, eq)] = part.substr(eq + 1);
        pos = end + 1;
    }
    return s;
}

// One step of the session: what it will leave saved, and the doing of it
// (the managers commit as they go).
struct Step {
    std::string what;
    Snapshot expected;
    std::function<void()> act;
};

// As a player does it: the item's tile pressed, then BUY or EQUIP.
void PressInShop(const std::string& id, bool buy) {
    for (InventoryItemUI* row : engine::FindObjectsOfType<InventoryItemUI>(true))
        if (row->GetInventoryItem() && row->GetInventoryItem()->ItemId == id) {
            row->OnClickHandler();
            InventoryBuilder* builder = InventoryBuilder::Instance();
            if (buy) builder->HandleBuy();
            else builder->HandleEquip();
            return;
        }
    throw std::runtime_error("kill test: the shop shows no tile for " + id);
}

std::vector<InventoryItem*> ShopItems() {
    std::vector<InventoryItem*> items;
    InventoryController& shop = Shop();
    for (auto& collection : shop.m_Inventory->m_InventoryCollections)
        for (auto& item : collection.InventoryItems) items.push_back(&shop.GetInventoryItemForId(item.ItemId));
    return items;
}

// The session plays rounds: STORE_STEPS steps in the shop (upgrades, items,
// pay), then STAND_STEPS in the idle arcade (zones and tiles paid off).
constexpr int STORE_STEPS = 12, STAND_STEPS = 36;
bool StandRound(int64_t generation) { return generation % (STORE_STEPS + STAND_STEPS) >= STORE_STEPS; }

Popcorn::IdleArcade::StandWorld* Stand() {
    Popcorn::IdleArcade::StandWorld* world = Popcorn::IdleArcade::StandWorld::Current();
    return world && world->Ready() ? world : nullptr;
}

// Frames of the running session (the stand's world plays on meanwhile).
struct Frames {
    std::function<void(int)> run;
    std::function<bool(const std::function<bool()>&, int)> until;
};
Frames& Ticks() {
    static Frames frames;
    return frames;
}

// The zone being paid (its tag keeps draining from one step to the next, as
// under a player standing in it), else the cheapest for sale.
IZone* ZoneToPay(Popcorn::IdleArcade::StandWorld& world) {
    IZone* best = nullptr;
    for (const auto& z : world.Zones()->AllZones) {
        if (!z || !z->IsInState<IZoneAvailableForUnlock>() || !z->ZoneUnlockUI || z->ZoneUnlockUI->RemainingCoinValue() <= 0)
            continue;
        if (z->ZoneUnlockUI->IsInteractionOngoing()) return z.Get();
        if (!best || z->ZoneUnlockUI->RemainingCoinValue() < best->ZoneUnlockUI->RemainingCoinValue()) best = z.Get();
    }
    return best;
}

bool AllZonesOpenBut(Popcorn::IdleArcade::StandWorld& world, const IZone* except) {
    for (const auto& z : world.Zones()->AllZones)
        if (z && z.Get() != except && !z->IsInState<IZoneAvailable>()) return false;
    return true;
}

// The player leaves every price tag and pay spot but the one it pays next,
// so one frame pays one of them only.
void StopPaying(const MapTileUnlockTrigger* keepSpot, const ZoneUnlockUI* keepTag) {
    for (ZoneUnlockUI* tag : engine::FindObjectsOfType<ZoneUnlockUI>())
        if (tag != keepTag && tag->IsInteractionOngoing()) tag->InteractionExit();
    for (MapTileUnlockTrigger* spot : engine::FindObjectsOfType<MapTileUnlockTrigger>())
        if (spot != keepSpot && spot->IsReducingCoins()) spot->EndUnlock();
}

// One payment into a zone's price tag: what it takes (as ZoneUnlockUI
// reckons it), the remainder, and at zero the zone open, the zones chained
// to it for sale, and when it was the world's last, the next world's number.
bool PlanZonePayment(Popcorn::IdleArcade::StandWorld& world, int coins, Step& step) {
    IZone* zone = ZoneToPay(world);
    if (!zone || coins <= 0) return false;
    ZoneUnlockUI* tag = zone->ZoneUnlockUI.Get();
    const int left = tag->RemainingCoinValue();
    const bool ongoing = tag->IsInteractionOngoing();
    const int value = ongoing ? tag->CoinReductionValue()
                              : std::max(1, std::min(left / std::max(1, tag->m_CoinReductionStepCount), coins));
    const int paid = std::min({value, coins, left});
    const int w = tag->WorldNumber();
    const std::string key = ZoneManager::ZoneKey(zone->UniqueZoneId, w);
    Entries zones = ZoneEntries();
    zones[key + " left"] = std::to_string(left - paid);
    const bool opens = left == paid;
    if (opens) {
        zones[key] = std::string(EnumName(IZone::States::AVAILABLE));
        for (const auto& next : zone->ChainedZones)
            if (next && next->IsInState<IZoneHidden>())
                zones[ZoneManager::ZoneKey(next->UniqueZoneId, w)] = std::string(EnumName(IZone::States::AVAILABLE_FOR_UNLOCK));
        if (AllZonesOpenBut(world, zone) && Popcorn::IdleArcade::StandTilesComplete())
            step.expected["world"] = std::to_string(SavedWorld() + 1);
    }
    step.what = "pay " + std::to_string(paid) + " into zone " + key + (opens ? " (opens it)" : "");
    step.expected["coins"] = std::to_string(coins - paid);
    step.expected["zones"] = Text(zones);
    step.act = [tag = engine::Ref<ZoneUnlockUI>(tag), ongoing, left, opens] {
        StopPaying(nullptr, tag.Get());
        if (!ongoing) tag->InteractionBegin();
        if (!Ticks().until([&] { return !tag || tag->RemainingCoinValue() != left; }, 200))
            throw std::runtime_error("kill test: the zone took no payment");
        if (opens) Ticks().run(3);  // the zone settles; the world ends when it was the last
    };
    return true;
}

// The pay spot being paid, else the cheapest open for payment.
MapTileUnlockTrigger* SpotToPay() {
    MapTileUnlockTrigger* best = nullptr;
    for (MapTileUnlockTrigger* t : engine::FindObjectsOfType<MapTileUnlockTrigger>()) {
        if (t->HasTrigerredUnlock() || t->RemainingCost() <= 0) continue;
        if (t->IsReducingCoins()) return t;
        if (!best || t->RemainingCost() < best->RemainingCost()) best = t;
    }
    return best;
}

// One coin into a tile group's pay spot; at zero its items open (each
// unlock makes the dependent tiles and the tile's own zone items for sale,
// in list order, as IUnlockItem::HandleUnlock does).
bool PlanTilePayment(Popcorn::IdleArcade::StandWorld& world, int coins, Step& step) {
    MapTileUnlockTrigger* spot = SpotToPay();
    if (!spot || coins <= 0) return false;
    const int left = spot->RemainingCost();
    Entries tiles = TileEntries();
    const std::string key = spot->DBKey();
    tiles[key.substr(MapTileUnlockTrigger::DB_KEY_PREFIX.size()) + " left"] = std::to_string(left - 1);
    const bool opens = left == 1;
    if (opens) {
        const int w = IdleArcade::CurrentWorld();
        std::map<const IUnlockItem*, IUnlockItem::State> states;
        auto change = [&](const IUnlockItem& item, IUnlockItem::State to) {
            auto at = states.find(&item);
            const IUnlockItem::State from = at == states.end() ? item.CurrentState() : at->second;
            if (from == to) return;
            states[&item] = to;
            tiles[MapEntry(w, item)] = std::string(IdleArcade::StateName(to));
        };
        for (const auto& item : spot->ItemsToUnlock) {
            if (!item) continue;
            change(*item, IUnlockItem::State::AVAILABLE);
            for (const auto& d : item->DependentItemsToNotifyOnUnlock)
                if (d) change(*d, IUnlockItem::State::AVAILABLE_FOR_UNLOCK);
            for (const auto& z : item->ZoneItems)
                if (z && !z->ZoneManualUnlock) change(*z, IUnlockItem::State::AVAILABLE_FOR_UNLOCK);
        }
        bool allOpen = true;
        if (MapManager* map = MapManager::Instance())
            for (const auto& t : map->MapTiles) {
                if (!t) continue;
                auto at = states.find(t.Get());
                allOpen &= (at == states.end() ? t->CurrentState() : at->second) == IUnlockItem::State::AVAILABLE;
            }
        if (allOpen && AllZonesOpenBut(world, nullptr)) step.expected["world"] = std::to_string(SavedWorld() + 1);
    }
    step.what = "pay 1 into pay spot " + key + (opens ? " (opens its tiles)" : "");
    step.expected["coins"] = std::to_string(coins - 1);
    step.expected["tiles"] = Text(tiles);
    step.act = [spot = engine::Ref<MapTileUnlockTrigger>(spot), left, opens] {
        StopPaying(spot.Get(), nullptr);
        if (!spot->IsReducingCoins()) spot->StartUnlock();
        if (!Ticks().until([&] { return !spot || spot->RemainingCost() != left; }, 20))
            throw std::runtime_error("kill test: the pay spot took no coin");
        if (opens) Ticks().run(3);
    };
    return true;
}

bool InStand() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->Name() == Popcorn::Content::IDLE_ARCADE_SCENE;
}

void LoadStand() {
    engine::SceneManager::LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
    if (!Ticks().until([] { return Stand() && !Stand()->Complete(); }, 400))
        throw std::runtime_error("kill test: the idle arcade's world did not come up");
}

void LoadShop() {
    engine::SceneManager::LoadScene(Popcorn::Content::SHOP_SCENE);
    Ticks().run(2);
}

Step Plan(int64_t generation, const Snapshot& now) {
    Step step;
    step.expected = now;
    auto* currency = Find<CurrencyManager>();
    const int coins = currency->GetCurrencyCount(Bindings::Currency::Coin);
    if (StandRound(generation) != InStand()) {
        step.what = InStand() ? "go back to the shop" : "go to the idle arcade";
        step.act = InStand() ? LoadShop : LoadStand;
        return step;
    }
    if (InStand()) {
        Popcorn::IdleArcade::StandWorld* world = Stand();
        if (!world || world->Complete()) {
            step.what = "go on to world " + now.at("world");
            step.act = [] {
                if (!Ticks().until([] { return Stand() && !Stand()->Complete(); }, 600))
                    throw std::runtime_error("kill test: the next world did not come up");
            };
            return step;
        }
        // A payment under way goes on (as a player stays standing there),
        // else zones and tiles in turn; a pay when the coins run out.
        bool zoneFirst = generation % 2 == 0;
        if (IZone* zone = ZoneToPay(*world); zone && zone->ZoneUnlockUI->IsInteractionOngoing()) zoneFirst = true;
        else if (MapTileUnlockTrigger* spot = SpotToPay(); spot && spot->IsReducingCoins()) zoneFirst = false;
        if (zoneFirst ? PlanZonePayment(*world, coins, step) || PlanTilePayment(*world, coins, step)
                      : PlanTilePayment(*world, coins, step) || PlanZonePayment(*world, coins, step))
            return step;
        generation = 0;  // the pay below
    }
    switch (generation % 3) {
    case 1: {  // the cheapest affordable upgrade; all at their top: the row is reset
        auto* row = Find<UpgradeSystemManager>();
        int cheapest = -1;
        for (int i = 0; i < row->UpgradeCount(); ++i)
            if (row->CanBuy(i) && (cheapest < 0 || row->GetUpgradeCostOf(i) < row->GetUpgradeCostOf(cheapest))) cheapest = i;
        std::vector<int> levels = UpgradeLevels();
        if (cheapest >= 0) {
            step.what = "buy upgrade " + row->UpgradeAt(cheapest).upgradeName;
            step.expected["coins"] = std::to_string(coins - int(std::trunc(row->GetUpgradeCostOf(cheapest))));
            levels[size_t(cheapest)] += 1;
            step.expected["upgrades"] = Text(levels);
            step.act = [row, cheapest] { row->OnUpgradeButtonClick(cheapest); };
            return step;
        }
        bool allTop = true;
        for (int i = 0; i < row->UpgradeCount(); ++i) allTop &= float(levels[size_t(i)]) >= row->GetMaxLvlOf(i);
        if (allTop) {
            step.what = "reset the upgrades";
            for (int i = 0; i < row->UpgradeCount(); ++i)
                if (row->UpgradeAt(i).ShouldAllowReset) levels[size_t(i)] = 0;
            step.expected["upgrades"] = Text(levels);
            step.act = [row] { row->Reset(); };
            return step;
        }
        break;  // nothing affordable: earn instead
    }
    case 2: {  // the first shop item not owned that the coins pay for; all owned: equip the next
        InventoryController& shop = Shop();
        std::set<std::string, std::less<>> owned = shop.AvailableItems();
        for (InventoryItem* item : ShopItems())
            if (!owned.contains(item->ItemId) && !item->ByRV && item->Cost <= coins) {
                step.what = "buy " + item->ItemId;
                owned.insert(item->ItemId);
                step.expected["coins"] = std::to_string(coins - item->Cost);
                step.expected["shop"] = ShopText(owned, item->ItemId);
                step.act = [id = item->ItemId] { PressInShop(id, true); };
                return step;
            }
        std::vector<InventoryItem*> mine;
        for (InventoryItem* item : ShopItems())
            if (owned.contains(item->ItemId)) mine.push_back(item);
        if (mine.empty()) break;
        auto at = std::find(mine.begin(), mine.end(), shop.CurrentItem());
        InventoryItem* next = mine[at == mine.end() ? 0 : size_t((at - mine.begin() + 1) % ptrdiff_t(mine.size()))];
        if (next != shop.CurrentItem()) {
            step.what = "equip " + next->ItemId;
            step.expected["shop"] = ShopText(owned, next->ItemId);
            step.act = [id = next->ItemId] { PressInShop(id, false); };
            return step;
        }
        break;
    }
    default: break;
    }
    // A level's pay: coins and stars, each stored as it is credited.
    const int stars = 1 + int(generation % 3);
    step.what = "earn 150 coins and " + std::to_string(stars) + " star(s)";
    step.expected["coins"] = std::to_string(coins + 150);
    step.expected["stars"] = std::to_string(currency->GetCurrencyCount(Bindings::Currency::Star) + stars);
    step.act = [currency, stars] {
        currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 150);
        currency->IncrementCurrencyCountBy(Bindings::Currency::Star, stars);
    };
    return step;
}

// "upgrade purchase", "shop purchase", "equip", "earn", "upgrade reset",
// "zone payment", "zone opened", "tile payment", "tiles opened", "scene
// change", "next world".
std::string Kind(const std::string& what) {
    if (what.rfind("buy upgrade", 0) == 0) return "upgrade purchase";
    if (what.rfind("buy ", 0) == 0) return "shop purchase";
    if (what.rfind("reset", 0) == 0) return "upgrade reset";
    if (what.rfind("pay ", 0) == 0) {
        const bool zone = what.find(" zone ") != std::string::npos;
        if (what.find("(opens") != std::string::npos) return zone ? "zone opened" : "tiles opened";
        return zone ? "zone payment" : "tile payment";
    }
    if (what.rfind("go on", 0) == 0) return "next world";
    if (what.rfind("go ", 0) == 0) return "scene change";
    return what.substr(0, what.find(' '));
}

void Say(const std::string& line) {
    std::string l = line + "\n";
    // One write per line, so a kill never leaves half a line that parses.
    ssize_t ignored = ::write(1, l.data(), l.size());
    (void)ignored;
}

// The game on the folder as a player starts it: the level's start screen,
// then the shop (which sets up the shop's controller).
struct GameOnFolder {
    static Popcorn::Sim::SessionOptions Options(const std::filesystem::path& folder, uint64_t seed) {
        Popcorn::Sim::SessionOptions o;
        o.seed = seed;
        o.dataFolder = folder;
        return o;
    }
    Popcorn::Sim::SimSession session;
    explicit GameOnFolder(const std::filesystem::path& folder, uint64_t seed)
        : session(Options(folder, seed)) {
        Ticks().run = [this](int n) { session.Driver().Frames(n); };
        Ticks().until = [this](const std::function<bool()>& pred, int n) { return session.Driver().Until(pred, n); };
        session.LoadGame(0);
        session.LoadScene(Popcorn::Content::SHOP_SCENE);
        session.Driver().Frames(2);
    }
    ~GameOnFolder() { Ticks() = {}; }
    GameOnFolder(const GameOnFolder&) = delete;
    GameOnFolder& operator=(const GameOnFolder&) = delete;
};

std::vector<std::string> Damaged(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            out.push_back(entry.path().filename().string());
    return out;
}

} // namespace

int RunSaveWriter(const Options& o) {
    GameOnFolder game(o.saveWriter, o.seed);
    if (StandRound(o.writerStart)) LoadStand();  // the round the session is in
    Snapshot now = ReadFeatures();
    Say("state " + Encode(now));
    for (int64_t gen = o.writerStart;; ++gen) {
        Step step = Plan(gen, now);
        Say("begin " + std::to_string(gen) + "\t" + step.what + "\t" + Encode(step.expected));
        step.act();
        now = ReadFeatures();
        if (now != step.expected) {
            Say("mismatch " + std::to_string(gen) + " " + step.what + ": expected " + Encode(step.expected) + ", the game holds " +
                Encode(now));
            return 3;
        }
        Say("done " + std::to_string(gen) + " " + step.what);
    }
}

int RunKillTest(const Options& o, const char* self) {
    Popcorn::Sim::TempFolder folder("popcorn-killtest");
    std::mt19937 rng(uint32_t(o.seed));
    std::uniform_int_distribution<int> delayMs(0, 120);
    int64_t next = 0;
    int duringCommit = 0, failures = 0, steps = 0;
    std::map<std::string, int> kinds, killedIn;
    int staleLocks = 0;
    std::printf("kill test: %d kills inside commits of a simulator playing a session (upgrades, shop items, stars; "
                "idle-arcade zones and map tiles) in %s\n",
                o.killTest, folder.Path().c_str());
    int kill = 0;
    // Kills that land between two steps do not count towards the total.
    while (duringCommit < o.killTest && kill < 4 * o.killTest) {
        ++kill;
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Named as this program (its lock file shows the name), started from its own file.
        std::string name = std::filesystem::path(self).filename().string();
        std::string dir = folder.Path().string(), start = std::to_string(next), seed = std::to_string(o.seed + uint64_t(kill));
        std::vector<char*> args = {name.data(), const_cast<char*>("--save-writer"), dir.data(),
                                   const_cast<char*>("--writer-start"), start.data(), const_cast<char*>("--seed"),
                                   seed.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args.data(), environ) != 0)
            throw std::runtime_error("cannot start the save writer");
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);

        // Wait for its first finished step, let it run a random while, kill it.
        std::string text;
        char buf[4096];
        auto readSome = [&] {
            ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n > 0) text.append(buf, size_t(n));
            return n;
        };
        while (text.find("done ") == std::string::npos)
            if (readSome() <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ::kill(pid, SIGKILL);
        while (readSome() > 0) {
        }
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

        // What was committed last, and what was being committed at the kill.
        Snapshot committed, pending;
        bool inStep = false;
        int64_t lastDone = -1;
        std::string mismatch, pendingWhat;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) break;
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            if (line.rfind("state ", 0) == 0) {
                committed = Decode(line.substr(6));
            } else if (line.rfind("begin ", 0) == 0) {
                size_t tab = line.find('\t'), tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
                pendingWhat = tab2 == std::string::npos ? "" : line.substr(tab + 1, tab2 - tab - 1);
                pending = Decode(tab2 == std::string::npos ? "" : line.substr(tab2 + 1));
                inStep = true;
            } else if (line.rfind("done ", 0) == 0) {
                size_t space = line.find(' ', 5);
                lastDone = std::stoll(line.substr(5, space - 5));
                committed = pending;
                inStep = false;
                ++steps;
                kinds[Kind(pendingWhat)]++;
            } else if (line.rfind("mismatch ", 0) == 0) {
                mismatch = line;
            }
        }
        if (inStep) {
            ++duringCommit;
            killedIn[Kind(pendingWhat)]++;
        }
        // The dead child's name is still in the lock file: the check takes it over.
        if (std::ifstream lock(folder.Path() / engine::DataFolderLock::FILE_NAME); lock.peek() != EOF) ++staleLocks;

        std::string problem;
        Snapshot loaded;
        if (!mismatch.empty()) problem = "the session did not do what it planned: " + mismatch;
        else if (!killed) problem = "the writer was not killed (it exited by itself)";
        else if (lastDone < 0) problem = "the writer never finished a step";
        if (problem.empty()) try {
                GameOnFolder check(folder.Path(), o.seed);
                loaded = ReadFeatures();
            } catch (const std::exception& ex) {
                problem = std::string("loading failed: ") + ex.what();
            }
        if (problem.empty())
            if (auto damaged = Damaged(folder.Path()); !damaged.empty())
                problem = "a file was found damaged and set aside: " + damaged.front();
        if (problem.empty())
            for (const SavedFeature& f : SavedFeatures()) {
                const std::string& got = loaded[f.name];
                if (got == committed[f.name] || (inStep && got == pending[f.name])) continue;
                problem += std::string(problem.empty() ? "" : "; ") + f.name + " loads as \"" + got +
                           "\", last committed \"" + committed[f.name] + "\"" +
                           (inStep ? ", being committed \"" + pending[f.name] + "\"" : "");
            }
        if (!problem.empty()) {
            ++failures;
            std::printf("kill %3d: FAIL %s\n", kill, problem.c_str());
        } else {
            std::printf("kill %3d: %s; last step done %lld; loads %s\n", kill,
                        inStep ? "inside a commit" : "between steps", static_cast<long long>(lastDone),
                        Encode(loaded).c_str());
        }
        std::fflush(stdout);
        next = lastDone + 2;
    }
    auto mix = [](const std::map<std::string, int>& counts) {
        std::string out;
        for (auto& [k, n] : counts) out += (out.empty() ? "" : ", ") + std::to_string(n) + " " + k;
        return out;
    };
    std::printf("kill test: %d kills, %d of them inside a commit (%s); %d steps committed (%s); %d stale locks taken "
                "over; %d kill(s) after which a saved feature did not load as its last committed value\n",
                kill, duringCommit, mix(killedIn).c_str(), steps, mix(kinds).c_str(), staleLocks, failures);
    return failures == 0 && duringCommit >= o.killTest ? 0 : 1;
}

} // namespace popcornsim
