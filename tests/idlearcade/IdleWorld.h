/*
 * Builds a fresh SDK root for each test and hands out zones and players that are ready to run.
 * SetUp calls StartRoot, which registers the templates first because the pools and MakeZone refer
 * to them by name, then builds the root and fetches the managers the tests use. Restart does the
 * same over saved data, so it replaces the manager pointers. Players are put together by hand
 * instead of from a template.
 */
#pragma once
// A session for the idle-arcade framework tests: the SDK root with a stand-in
// level controller and the item and customer pools, and zones made with
// their states in code (so no state asset is needed).
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Prefabs.h"
#include "engine/pool/PoolCollection.h"
#include "sdk/SdkSession.h"
#include "zimra/idlearcade/Item.h"
#include "zimra/idlearcade/customers/IACustomer.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/idlearcade/states/StateConfigSO.h"
#include "zimra/idlearcade/zones/IZone.h"
#include "zimra/idlearcade/zones/ZoneDisplay.h"
#include "zimra/idlearcade/zones/ZoneManager.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/IGameController.h"

namespace idletest {

using namespace Zimra::Tech;

// Holds the level as a plain number and drops collected currency: that count reads 0 whatever is
// set. Code that asks it for the game config gets null.
struct WorldStandIn : IGameController {
    int level = 1;
    int CurrentLevelNumber() const override { return level; }
    void SetCurrentLevelNumber(int n) override { level = n; }
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const GameConfig* GetGameConfig() const override { return nullptr; }
    void OnCompleteLevel(bool, int) override {}
};

// A zone that counts what a player does in it.
class CountingZone : public IZone {
public:
    int enters = 0, exits = 0, stays = 0, unlocks = 0;
    void OnInteractionEnter(IdleArcadePlayer&, const std::string&) override { ++enters; }
    void OnInteractionExit(IdleArcadePlayer&, const std::string&) override { ++exits; }
    void OnInteractionStay() override { ++stays; }
    void OnUnlock() override { ++unlocks; }
};

class TestBill : public MoneyBill {};

class TestCustomer : public IACustomer {};

// Makes a new config on each call, so no two components share one. The host type supplies the list
// of state classes.
template <class Host>
std::shared_ptr<const StateConfigSO> StatesOf() {
    auto config = std::make_shared<StateConfigSO>(Host::StateClasses());
    config->ReinitializeForType(Host::StateClasses());
    return config;
}

// A zone with a display and a price tag; built inactive so its states are
// given before it wakes.
inline void ZoneTemplate(engine::GameObject& root) {
    auto* zone = root.AddComponent<CountingZone>();
    // The states come from IZone, not from CountingZone, so the counting class runs the ordinary
    // zone states and only its hooks differ.
    zone->m_StateConfigSO = StatesOf<IZone>();
    zone->ZoneDisplay = engine::GameObject::Create("Display", root.GetTransform())->AddComponent<ZoneDisplay>();
    zone->ZoneUnlockUI = engine::GameObject::Create("PriceTag", root.GetTransform())->AddComponent<ZoneUnlockUI>();
}

inline void RegisterTemplates() {
    // StartRoot runs again for each test and on Restart. The one name checked here stands for all
    // four, so a new template belongs below this line with the others.
    if (engine::Prefabs::Has("TestZone")) return;
    engine::Prefabs::Register("TestZone", ZoneTemplate);
    engine::Prefabs::Register("NotAZone", [](engine::GameObject&) {});
    engine::Prefabs::Register("TestBill", [](engine::GameObject& root) { root.AddComponent<TestBill>(); });
    engine::Prefabs::Register("TestCustomer", [](engine::GameObject& root) {
        root.AddComponent<TestCustomer>()->m_StateConfigSO = StatesOf<IACustomer>();
    });
}

class IdleTest : public sdktest::SdkTest {
protected:
    void SetUp() override { StartRoot(); }

    void StartRoot() {
        RegisterTemplates();
        session->BuildRoot([&](ZimraSDK& root) {
            // The controller is a member of the fixture, so a level set in it carries over a
            // Restart.
            root.SetController(&controller);
            auto* pools = root.AddManagerOfType<GlobalPoolManager>();
            auto* collection = pools->GetComponent<engine::PoolCollection>();
            // The pool's name is the item kind it is looked up by, while templateName must match a
            // name given in RegisterTemplates: a request for MoneyBill yields a TestBill.
            collection->pools.push_back({.name = "MoneyBill", .templateName = "TestBill", .startSize = 4, .growBy = 4});
            collection->pools.push_back({.name = "IACustomer", .templateName = "TestCustomer", .startSize = 2, .growBy = 2});
        });
        // Fetched only after the build, since these managers belong to the root just made.
        currency = Manager<CurrencyManager>();
        db = Manager<DBManager>();
    }
    void Restart() {
        // The commit goes through the old root's manager, so it has to come before the base class
        // restarts. Manager pointers a test took before this call are out of date afterwards.
        db->CommitDB();
        sdktest::SdkTest::Restart();
        StartRoot();
    }

    template <class T>
    T* Manager() {
        return ZimraSDK::Instance()->GetManager<T>();
    }
    void SetCoins(int n) { currency->SetCurrencyCount(Bindings::Currency::Coin, n); }
    int Coins() { return currency->GetCurrencyCount(Bindings::Currency::Coin); }

    CountingZone* MakeZone(const std::string& id, IZone::States defaultState) {
        auto* zone = engine::Prefabs::Instantiate("TestZone")->GetComponent<CountingZone>();
        // Set on the instance because one template serves all zones; a test with several zones
        // must give each its own id.
        zone->UniqueZoneId = id;
        zone->DefaultState = defaultState;
        return zone;
    }

    // A player without movement, on an inactive-first object so its states are set before it wakes.
    IdleArcadePlayer* MakePlayer(bool main = true) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->SetActive(false);
        auto* player = go->AddComponent<IdleArcadePlayer>();
        player->m_StateConfigSO = StatesOf<IdleArcadePlayer>();
        player->m_IsTheMainPlayer = main;
        // References are filled in while the object is still inactive, so the player finds them
        // when SetActive(true) wakes it.
        player->m_StackingSystem = go->AddComponent<StackingSystem>();
        player->m_Animator = go->AddComponent<CharacterAnimator>();
        go->SetActive(true);
        return player;
    }

    WorldStandIn controller;
    CurrencyManager* currency = nullptr;
    DBManager* db = nullptr;
};

} // namespace idletest
