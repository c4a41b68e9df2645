/*
 * Plays the stand by choosing one place to stand each frame and pushing the joystick towards it,
 * with a probe that reports progress. A frame ends early if the world is not playable, a tap is in
 * progress or a popup needs closing; only then does it steer. The choice runs down a priority list
 * and remembers the zone, pay spot, desk and loading state, so goals do not flip halfway through.
 * Taps and steering share one finger, which is why a tap lifts it first and holds off the other
 * steps until it is over.
 */
#include "game/sim/idlearcade/StandBot.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/idlearcade/StandStaff.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "game/idlearcade/StandTileMap.h"
#include "game/sim/StateHashing.h"
#include "game/sim/idlearcade/PaySpotBot.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeTabUI.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::IdleArcade;

namespace Popcorn::Sim {

namespace {

// Without an SDK or currency manager the bot counts as penniless, so it buys nothing and goes on
// with the other work.
int Coins() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    CurrencyManager* c = sdk ? sdk->GetManager<CurrencyManager>() : nullptr;
    return c ? c->GetCurrencyCount(Bindings::Currency::Coin) : 0;
}

UpgradeManager* Upgrades() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<UpgradeManager>() : nullptr;
}

// Corners 0 and 2 are diagonally opposite, so their mean is the centre. The cast is unchecked:
// pass only transforms of UI elements.
Vector2 CentreOf(Transform* t) {
    auto corners = static_cast<ui::RectTransform*>(t)->GetWorldCorners();
    return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
}

// The upgrades the bot buys, in order of preference, with the level it stops at.
struct Want {
    Upgradable upgrade;
    int upTo;
};
// The order matters: the first upgrade still below its limit blocks those after it until it can be
// paid.
constexpr Want WANTS[] = {{Upgradable::STACK_SIZE, 2}, {Upgradable::CASHIER, 2}};

// How long upgrades are left alone after a failed try, so that the bot does not hang about at the
// spot.
constexpr float UPGRADE_RETRY_SECONDS = 20.0f;

class StandBot final : public ModeBot {
public:
    explicit StandBot(bool idle) : m_Idle(idle) {}

    void BeforeFrame(BotFinger& finger) override {
        if (m_Idle) return;
        StandWorld* world = StandWorld::Current();
        if (!world || !world->Ready() || world->Complete() || !world->m_Player) {
            Release(finger);
            return;
        }
        // A tap sets the counter to 2. The next frame takes it to 1 and does nothing else; the one
        // after reaches 0 and lifts the finger.
        if (m_TapFrames > 0) {  // a tap in progress: finger down one frame, up the next
            if (--m_TapFrames == 0) finger.Up();
            return;
        }
        if (Transform* ok = NewWorldPopupOk()) {  // a new world announced: tap it away first
            // The finger may still be holding the joystick, and the button needs a press that
            // starts on it.
            Release(finger);
            finger.Down(CentreOf(ok));
            m_TapFrames = 2;
            return;
        }
        Transform* player = world->m_Player->GetTransform();
        std::optional<Vector3> target = Decide(*world, finger);
        // The decision may itself have tapped inside the upgrade popup. Going on would let the
        // close button below take the finger away.
        if (m_TapFrames > 0) return;
        // An open popup covers the joystick: close it before walking on.
        if (ui::Button* close = OpenPopupClose()) {
            Release(finger);
            finger.Down(CentreOf(close->GetTransform()));
            m_TapFrames = 2;
            return;
        }
        // With nowhere to go the stick is let go, so the player does not keep walking towards the
        // last goal.
        if (!target) {
            Release(finger);
            return;
        }
        Steer(finger, player->Position(), *target);
    }

private:
    // Returns the place to stand. An empty result means either that there is nothing to do or that
    // this frame went to the upgrade popup.
    std::optional<Vector3> Decide(StandWorld& world, BotFinger& finger) {
        const int coins = Coins();
        StackingSystem* pile = world.m_Player->StackingSystem();
        // 1. A zone the coins pay off (the one being paid stays the goal).
        IZone* buy = m_Buying.Get();
        // Only the zone's state is checked, not its price, so a zone being paid stays the goal
        // while the coins dwindle.
        if (buy && !buy->IsInState<IZoneAvailableForUnlock>()) buy = nullptr;
        int cheapest = INT_MAX;
        for (const auto& z : world.Zones()->AllZones) {
            if (!z->IsInState<IZoneAvailableForUnlock>() || !z->ZoneUnlockUI) continue;
            const int price = z->ZoneUnlockUI->RemainingCoinValue();
            // Counts zones that are still too dear as well, as the upgrade step weighs its cost
            // against the next zone.
            cheapest = std::min(cheapest, price);
            // Takes the first affordable zone in list order, not the cheapest.
            if (!buy && price <= coins) buy = z.Get();
        }
        m_Buying = buy;
        if (buy) return Inside(*buy);
        if (auto spot = m_PaySpots.Next(coins)) return spot;  // a tile group on a tile-map world
        // 2. An upgrade.
        if (UpgradeSpotZone* spot = WantedUpgradeSpot(world, coins, cheapest)) {
            const bool shown = GameObject::Find("UpgradePopup") != nullptr;
            if (spot->PopupOpen() && m_Wanted) {
                // Opened and closed again while standing here, or a row it cannot buy: later.
                if (!shown || !Tap(finger, *m_Wanted)) m_UpgradesAfter = engine::Time::time() + UPGRADE_RETRY_SECONDS;
                else Release(finger);
                // After a tap the caller stops at once because the tap counter is set. After a
                // failed try it goes on and closes the popup if that is still open.
                return std::nullopt;
            }
            return Inside(*spot);
        }
        // 3. The desk. Boxes that no shelf has room for wait too: the
        // shelves empty only once the customers holding them have paid.
        bool shelvable = false;
        if (!pile->IsStackEmpty())
            for (ShelfZone* s : world.Shelves())
                shelvable |= s->IsInState<IZoneAvailable>() && s->m_Kind == pile->Items().front()->ItemType() && s->Room() > 0;
        for (DeskZone* desk : world.Desks()) {
            if (!desk->IsInState<IZoneAvailable>()) continue;
            const bool waiting = desk->QueueLength() > 0 && !desk->HasCashier();
            // Eight bills are needed to fetch the bot, but once there it stays until none are
            // left: with 3 bills it remains at this desk yet would not walk to another for them.
            const bool stay = m_AtDesk == desk && (desk->BillsWaiting() > 0 || waiting);
            if (stay || desk->BillsWaiting() >= 8 || (waiting && !shelvable)) {
                m_AtDesk = desk;
                return Inside(*desk);
            }
        }
        // Forgetting the desk makes the next visit depend on the full threshold again.
        m_AtDesk = nullptr;
        // 4. Boxes to a shelf.
        if (!pile->IsStackEmpty()) {
            const Item::Type kind = pile->Items().front()->ItemType();
            ShelfZone* best = nullptr;
            for (ShelfZone* s : world.Shelves())
                if (s->IsInState<IZoneAvailable>() && s->m_Kind == kind && (!best || s->Room() > best->Room())) best = s;
            // A pile that is still being loaded is not carried off half full; the popper step
            // below gets the bot instead.
            const bool fill = m_Loading && !pile->IsStackFull();
            if (best && best->Room() > 0 && !fill) {
                // From here on the bot unloads: with the flag cleared, a partly emptied pile keeps
                // leading to the shelf.
                m_Loading = false;
                return Inside(*best);
            }
        }
        // 5. A popper.
        StationZone* station = nullptr;
        // Starting below zero lets a popper win even when its open shelves are full: 0 is more
        // than -1, so the bot loads ahead. A popper without an open shelf is never chosen.
        int room = -1;
        for (StationZone* s : world.Stations()) {
            if (!s->IsInState<IZoneAvailable>()) continue;
            // With boxes in hand, only a popper whose kind is already in the pile qualifies, which
            // keeps new kinds out of it.
            if (!pile->IsStackEmpty() && pile->CountOfType(s->m_Kind) == 0) continue;
            int shelfRoom = 0;
            bool shelfOpen = false;
            for (ShelfZone* shelf : world.Shelves())
                if (shelf->IsInState<IZoneAvailable>() && shelf->m_Kind == s->m_Kind) {
                    shelfOpen = true;
                    shelfRoom += shelf->Room();
                }
            // Boxes nobody can shelve yet would only fill the pile.
            if (shelfOpen && shelfRoom > room) {
                room = shelfRoom;
                station = s;
            }
        }
        if (!station) return std::nullopt;
        // Keeps the bot here on later frames until the pile is full, at which point the flag drops
        // and the shelf step can take over.
        m_Loading = true;
        if (pile->IsStackFull()) m_Loading = false;
        return Inside(*station);
    }

    // Also sets m_Wanted, which the caller needs to tap the right row. It is cleared first, so an
    // earlier wish never outlives a new search.
    UpgradeSpotZone* WantedUpgradeSpot(StandWorld& world, int coins, int cheapestZone) {
        m_Wanted.reset();
        UpgradeManager* upgrades = Upgrades();
        if (!upgrades || engine::Time::time() < m_UpgradesAfter) return nullptr;
        for (const Want& w : WANTS) {
            if (!upgrades->HasConfigFor(w.upgrade) || upgrades->GetCurrentLevelForUpgradable(w.upgrade) >= w.upTo) continue;
            const float cost = upgrades->GetCostOfUpgradeFor(w.upgrade);
            // A negative cost ends the search just as one that is too high does.
            if (cost < 0 || cost > float(coins)) return nullptr;  // save up for the first wanted one
            if (cheapestZone != INT_MAX && cost > float(cheapestZone) && coins < cheapestZone + int(cost)) return nullptr;
            m_Wanted = w.upgrade;
            break;
        }
        if (!m_Wanted) return nullptr;
        for (UpgradeSpotZone* spot : world.UpgradeSpots())
            if (spot->IsInState<IZoneAvailable>()) return spot;
        return nullptr;
    }

    // Taps the tab of the upgrade's row, or its BUY button; false when there is neither.
    bool Tap(BotFinger& finger, Upgradable upgrade) {
        // Inactive rows are included, because a row on an unselected tab has to be found before
        // its tab can be tapped.
        for (TabPanelItemUI* row : FindObjectsOfType<TabPanelItemUI>(true)) {
            if (row->ThisUpgradable != upgrade) continue;
            Transform* at = nullptr;
            // Buying can take two calls: a hidden row gets its tab tapped now, and a later call
            // finds the row showing and taps its button.
            if (!row->GetGameObject()->ActiveInHierarchy()) {
                if (row->ItemBelongsToTabButtonUI) at = row->ItemBelongsToTabButtonUI->GetTransform();
            } else if (row->CoinButton && row->CoinButton->GetGameObject()->ActiveInHierarchy()) {
                at = row->CoinButton->GetTransform();
            }
            if (!at) return false;
            if (finger.IsDown()) finger.Up();
            finger.Down(CentreOf(at));
            m_TapFrames = 2;
            return true;
        }
        return false;
    }

    ui::Button* OpenPopupClose() {
        GameObject* close = GameObject::Find("UpgradePopupClose");
        return close && close->ActiveInHierarchy() ? close->GetComponent<ui::Button>() : nullptr;
    }

    static Vector3 Inside(const IZone& zone) { return zone.GetTransform()->Position(); }

    void Steer(BotFinger& finger, const Vector3& from, const Vector3& to) {
        Vector3 d = to - from;
        d.y = 0;
        const float distance = glm::length(d);
        // Close enough counts as arrived. It also keeps the division by the distance further down
        // away from zero.
        if (distance < 0.5f) {
            Release(finger);
            return;
        }
        // The new offset is as long as the straight one, so dividing it by the distance still
        // gives a unit direction.
        d = AlongPath(from, to);  // round corners (a tile-map world's yard)
        ui::Joystick* stick = FindStick();
        if (!stick) return;
        Transform* back = stick->Background();
        auto corners = static_cast<ui::RectTransform*>(back)->GetWorldCorners();
        const Vector2 centre = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
        const float radius = (corners[2].x - corners[0].x) * 0.5f;
        // A weaker push over the last 1.5 units keeps the player from running past the spot.
        const float push = distance < 1.5f ? 0.45f : 0.95f;
        // Ground x and z become screen x and y. For an offset of (3, 4), a radius of 100 and a
        // push of 0.95, the knob sits (57, 76) from the centre.
        const Vector2 knob = centre + Vector2(d.x, d.z) / distance * radius * push;
        // The press has to land on the stick before the drag, so it starts at the centre.
        if (!finger.IsDown()) finger.Down(centre);
        finger.Move(knob);
    }

    void Release(BotFinger& finger) {
        if (finger.IsDown()) finger.Up();
    }

    ui::Joystick* FindStick() {
        // Looked up again whenever the remembered stick is gone.
        if (!m_Stick) m_Stick = FindObjectOfType<ui::Joystick>();
        return m_Stick.Get();
    }

    bool m_Idle;
    Ref<IZone> m_Buying;
    PaySpotBuyer m_PaySpots;
    Ref<DeskZone> m_AtDesk;
    Ref<ui::Joystick> m_Stick;
    std::optional<Upgradable> m_Wanted;
    bool m_Loading = false;
    int m_TapFrames = 0;
    float m_UpgradesAfter = 0;
};

} // namespace

std::unique_ptr<ModeBot> MakeStandBot(const std::string& bot) { return std::make_unique<StandBot>(bot == "idle"); }

// The closures share ownership of the stats, so these outlive the caller's own pointer, and a
// private set is made when none is given.
ModeProbe StandProbe(std::shared_ptr<StandStats> stats) {
    if (!stats) stats = std::make_shared<StandStats>();
    StandWorld* first = StandWorld::Current();
    const int startWorld = first ? first->WorldNumber() : 1;
    // Does nothing while there is no ready world, which leaves the last good numbers in place.
    auto read = [stats] {
        if (StandWorld* w = StandWorld::Current(); w && w->Ready()) {
            if (!w->Complete()) stats->world = w->WorldNumber();  // after it, the number is the next world's
            stats->zonesUnlocked = w->ZonesUnlocked();
            stats->zoneCount = w->ZoneCount();
            stats->served = w->CustomersServed();
            stats->coinsEarned = w->CoinsEarned();
            // A world without a map has no tiles (not the last map's).
            const StandTileMap* yard = StandTileMap::Current();
            const WorldMap::TileCount tiles = yard ? yard->Tiles() : WorldMap::TileCount{};
            stats->tilesUnlocked = tiles.unlocked;
            stats->tileCount = tiles.total;
        }
    };
    ModeProbe p;
    p.result = [read, startWorld] {
        read();
        StandWorld* w = StandWorld::Current();
        // The number is compared with the starting world's, so completing an earlier world does
        // not count as a win.
        return w && w->Complete() && w->WorldNumber() >= startWorld ? std::string("win") : std::string("none");
    };
    p.measure = [read, stats] {
        read();
        return double(stats->zonesUnlocked);
    };
    // Does not refresh the stats itself: read the result or the measure first to get the current
    // amount.
    p.coins = [stats] { return stats->coinsEarned; };
    p.hash = [] {
        StateHasher h;
        h.Add(Random::Source().State());
        if (StandWorld* w = StandWorld::Current(); w && w->m_Player) h.Add(w->m_Player->GetTransform()->Position());
        h.Add(uint64_t(Coins()));
        return h.Value();
    };
    return p;
}

} // namespace Popcorn::Sim
