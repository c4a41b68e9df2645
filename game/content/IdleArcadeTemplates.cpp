// The templates the worlds are built from: level objects (floor, walls, the
// player's start, the customers' door), zones (poppers, shelves, desks,
// upgrade spots, decorations), and the pooled boxes, bills, coins and
// customers.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Prefabs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/pool/PoolCollection.h"
#include "engine/ui/Text.h"
#include "game/content/Build.h"
#include "game/content/IdleArcadeScene.h"
#include "game/idlearcade/StandCustomer.h"
#include "game/idlearcade/StandProducts.h"
#include "game/idlearcade/StandTileMap.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "zimra/idlearcade/ItemPools.h"
#include "zimra/idlearcade/customers/CustomerBlob.h"
#include "zimra/idlearcade/zones/ZoneDisplay.h"
#include "zimra/idlearcade/zones/ZoneTrigger.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"
#include "zimra/levels/HCLevelObject.h"
#include "zimra/sdk/GlobalPoolManager.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::IdleArcade;

namespace Popcorn::Content {


namespace {

// Templates that sit in a world's level list.
void LevelObject(GameObject& root) { root.AddComponent<HCLevelObject>(); }

// The slab is 0.2 thick and centred 0.1 below the origin, so its top face lies at the object's own
// height whatever Scale the world gives it.
void Floor(GameObject& root) {
    LevelObject(root);
    // A unit tile: the world's Scale gives its size.
    VisualBox(root.GetTransform(), "Tiles", {1, 0.2f, 1}, {0, -0.1f, 0}, "Ground");
}

// The box is centred half a unit up, so its base stays on the origin when it is scaled: a height
// Scale of 3 makes it reach from 0 to 3 instead of sinking into the floor.
void Wall(GameObject& root) {
    LevelObject(root);
    VisualBox(root.GetTransform(), "Bricks", {1, 1, 1}, {0, 0.5f, 0}, "Belt");
}

// The stand's parts shared by every zone: the trigger on the zone layer, the
// price tag on the floor with its remainder, and the display that scales in.
template <class Z>
Z* ZoneShell(GameObject& root, Vector2 footprint, int price) {
    root.SetLayer(LAYER_STAND_ZONE);
    auto* zone = root.AddComponent<Z>();
    // The trigger is a child because it needs a layer of its own, apart from the root's
    // LAYER_STAND_ZONE; m_Zone leads from it back to the zone it belongs to.
    GameObject* trigger = Child(root.GetTransform(), "Trigger", {0, 1, 0});
    trigger->SetLayer(LAYER_ZONE_TRIGGER);
    // The footprint is given on the floor plane, so its y becomes the depth along Z. With a height
    // of 2 around a centre at 1, the trigger stands from the floor up to 2.
    trigger->AddComponent<engine::BoxCollider>(Vector3(footprint.x, 2, footprint.y))->SetTrigger(true);
    trigger->AddComponent<ZoneTrigger>()->m_Zone = zone;

    GameObject* tag = Child(root.GetTransform(), "PriceTag");
    VisualBox(tag->GetTransform(), "Pad", {footprint.x, 0.04f, footprint.y}, {0, 0.02f, 0}, "Finish");
    // The inner box is 0.3 smaller each way, which leaves a rim of 0.15 on each side. Its top at
    // 0.05 is 0.01 above the pad's 0.04, so the two faces never share a plane. A footprint must
    // therefore be larger than 0.3 both ways.
    VisualBox(tag->GetTransform(), "Inner", {footprint.x - 0.3f, 0.05f, footprint.y - 0.3f}, {0, 0.025f, 0}, "Belt");
    ui::Text* text = WorldLabel(tag->GetTransform(), "Price", {0, 0.1f, 0}, 0.01f);
    text->GetTransform()->GetParent()->SetLocalEulerAngles({90, 0, 0});  // lying on the pad, read from above
    text->SetColor({1, 0.85f, 0.2f, 1});
    text->SetRaycastTarget(false);  // a label in the world never takes a touch meant for the joystick
    auto* unlock = tag->AddComponent<ZoneUnlockUI>();
    unlock->CoinText = text;
    unlock->BaseUnlockValue = price;
    zone->ZoneUnlockUI = unlock;

    // Display and PriceTag are siblings, so scaling or hiding one leaves the other as it is. A
    // template hangs its own parts under the display, not under the root.
    GameObject* display = Child(root.GetTransform(), "Display");
    zone->ZoneDisplay = display->AddComponent<ZoneDisplay>();
    return zone;
}

// Needs a zone that has been through ZoneShell, which sets ZoneDisplay; the pointer is followed
// without a check.
Transform* DisplayOf(IZone* zone) { return zone->ZoneDisplay->GetTransform(); }

// One layout serves the three products: kind is stored in the zone and also picks the sign's
// material, so sign and product cannot differ.
void Popper(GameObject& root, Item::Type kind) {
    auto* zone = ZoneShell<StationZone>(root, {3.2f, 3.2f}, 60);
    zone->m_Kind = kind;
    Transform* d = DisplayOf(zone);
    VisualBox(d, "Cart", {1.8f, 1.0f, 1.3f}, {0, 0.5f, 0.6f}, "Gate");
    VisualBox(d, "Kettle", {1.3f, 1.1f, 1.0f}, {0, 1.55f, 0.6f}, "GatePost");
    VisualBox(d, "Roof", {2.0f, 0.15f, 1.5f}, {0, 2.2f, 0.6f}, "Gate");
    VisualBox(d, "Sign", {1.2f, 0.35f, 0.08f}, {0, 2.45f, 0.0f}, ProductOf(kind).material);
    GameObject* trayGo = Child(d, "Tray", {0, 1.05f, -0.5f});
    auto* tray = trayGo->AddComponent<StockingSystem>();
    tray->m_StockingOriginTransform = trayGo->GetTransform();
    // Six places in two layers of three. i % 3 - 1 gives the column and the integer division i / 3
    // the layer, so it has to happen before the cast to float: i = 4 gives {0, 0.3, 0}, the middle
    // of the second layer. The 0.3 step equals the height of a box's body.
    for (int i = 0; i < 6; ++i) tray->m_StockingPoints.push_back({float(i % 3 - 1) * 0.5f, 0.3f * float(i / 3), 0});
    zone->m_Tray = tray;
}

void Shelf(GameObject& root, Item::Type kind) {
    auto* zone = ZoneShell<ShelfZone>(root, {3.4f, 2.6f}, 80);
    zone->m_Kind = kind;
    // The trigger is 3.4 wide and so ends 1.7 from the centre; a customer at 2.6 stands 0.9
    // outside it.
    zone->m_CustomerPoint = {2.6f, 0, 0};
    Transform* d = DisplayOf(zone);
    for (float x : {-1.4f, 1.4f}) VisualBox(d, "Post", {0.12f, 1.8f, 0.9f}, {x, 0.9f, 0.6f}, "LadleHandle");
    for (float y : {0.6f, 1.2f}) VisualBox(d, "Board", {2.9f, 0.1f, 0.9f}, {0, y, 0.6f}, "LadleHandle");
    VisualBox(d, "Label", {1.4f, 0.3f, 0.06f}, {0, 1.65f, 1.06f}, ProductOf(kind).material);
    GameObject* stockGo = Child(d, "Stock", {0, 0, 0.6f});
    auto* stock = stockGo->AddComponent<StockingSystem>();
    stock->m_StockingOriginTransform = stockGo->GetTransform();
    // Ten places, the lower board filled first. Boards centred at 0.6 and 1.2 have their tops at
    // 0.65 and 1.25, and the points at 0.75 and 1.35 lie 0.1 above them. Across, i runs from -1.1
    // to 1.1 in steps of 0.55, inside the posts at 1.4. If a board moves, these heights must move
    // with it.
    for (int level = 0; level < 2; ++level)
        for (int i = 0; i < 5; ++i) stock->m_StockingPoints.push_back({float(i - 2) * 0.55f, 0.75f + 0.6f * float(level), 0});
    zone->m_Stock = stock;
}

void Desk(GameObject& root) {
    auto* zone = ZoneShell<DeskZone>(root, {3.0f, 3.0f}, 120);
    Transform* d = DisplayOf(zone);
    VisualBox(d, "Counter", {2.6f, 1.0f, 1.1f}, {0, 0.5f, 0.9f}, "Cover");
    VisualBox(d, "Till", {0.5f, 0.35f, 0.4f}, {-0.8f, 1.18f, 0.9f}, "Pan");
    // Height 1.0 is the top of the counter, which is 1.0 high and centred at 0.5.
    GameObject* pileGo = Child(d, "Bills", {0.5f, 1.0f, 0.9f});
    auto* pile = pileGo->AddComponent<ProceduralStockSystem>();
    // The spacings are slightly larger than a bill from Bill(), which measures 0.4 by 0.22 and is
    // 0.09 thick: 0.45, 0.25 and 0.11 leave small gaps between neighbours. Change them together
    // with the bill's size.
    pile->rowSpacing = 0.45f;
    pile->colSpacing = 0.25f;
    pile->heightSpacing = 0.11f;
    pile->height = 12;
    // A local generator with a fixed seed gives each desk the same random sequence and leaves
    // other generators untouched. The spacings and the height are set before the positions are
    // cached.
    RandomSource random(5);
    pile->CacheStashPositions(random);
    zone->m_Pile = pile;
    zone->m_CounterPoint = {-0.4f, 1.1f, 0.9f};
    // The queue runs straight out along +Z, 1.1 apart: the first place is at 2.2 and the sixth at
    // 7.7. The first is already 0.7 beyond the trigger, which ends at 1.5.
    for (int i = 0; i < 6; ++i) zone->m_QueuePoints.push_back({0, 0, 2.2f + 1.1f * float(i)});
    GameObject* cashier = Child(d, "Cashier", {0.9f, 0, 0.1f});
    VisualCylinder(cashier->GetTransform(), "Body", 0.35f, 1.1f, {0, 0.55f, 0}, "Tray");
    VisualSphere(cashier->GetTransform(), "Head", 0.28f, {0, 1.35f, 0}, "Hand");
    // The cashier is built switched off and handed to the zone, so a new desk stands without one
    // until it is activated.
    cashier->SetActive(false);
    zone->m_Cashier = cashier;
}

void UpgradeSpot(GameObject& root) {
    auto* zone = ZoneShell<UpgradeSpotZone>(root, {2.4f, 2.4f}, 50);
    Transform* d = DisplayOf(zone);
    VisualBox(d, "Mat", {2.2f, 0.06f, 2.2f}, {0, 0.03f, 0}, "Tray");
    VisualBox(d, "Board", {1.4f, 0.9f, 0.1f}, {0, 1.3f, 0.9f}, "GatePost");
    // The board's near face is at 0.9 - 0.05 = 0.85, and the label at 0.84 sits just in front of
    // it, so text and board do not share a plane.
    ui::Text* label = WorldLabel(d, "Title", {0, 1.3f, 0.84f}, 0.006f);
    label->SetText("UPGRADES");
    label->SetColor({0.2f, 0.12f, 0.3f, 1});
    label->SetRaycastTarget(false);
    label->GetTransform()->GetParent()->SetLocalEulerAngles({0, 180, 0});
}

// Any kind other than 0 and 1 falls through to the sign, so a new decoration needs its own case
// above the default.
void Decoration(GameObject& root, int kind) {
    auto* zone = ZoneShell<DefaultZone>(root, {2.4f, 2.4f}, 40);
    Transform* d = DisplayOf(zone);
    switch (kind) {
    case 0:  // a bench
        VisualBox(d, "Seat", {2.0f, 0.15f, 0.7f}, {0, 0.5f, 0}, "LadleHandle");
        for (float x : {-0.8f, 0.8f}) VisualBox(d, "Leg", {0.12f, 0.5f, 0.6f}, {x, 0.25f, 0}, "Pan");
        break;
    case 1:  // a plant
        VisualCylinder(d, "Pot", 0.4f, 0.6f, {0, 0.3f, 0}, "Gate");
        VisualSphere(d, "Leaves", 0.7f, {0, 1.1f, 0}, "Refill");
        break;
    default:  // a big popcorn sign
        VisualBox(d, "Pole", {0.15f, 2.6f, 0.15f}, {0, 1.3f, 0}, "GatePost");
        VisualBox(d, "Board", {1.8f, 1.0f, 0.15f}, {0, 2.6f, 0}, "Finish");
        AddVisualMesh(Child(d, "Puff", {0, 2.6f, -0.2f}), PopcornMesh(), "Popcorn");
        break;
    }
}

// The product is a template parameter because the component type PopcornBox<K> depends on it; each
// instantiation is a plain function that can be registered directly. The body stands on the
// origin, and the popcorn reaches 0.37, which is 0.07 over its rim.
template <Item::Type K>
void Box(GameObject& root) {
    root.SetLayer(LAYER_STAND_ITEM);
    root.AddComponent<PopcornBox<K>>();
    VisualBox(root.GetTransform(), "Box", {0.42f, 0.3f, 0.32f}, {0, 0.15f, 0}, ProductOf(K).material);
    VisualBox(root.GetTransform(), "Popcorn", {0.36f, 0.08f, 0.26f}, {0, 0.33f, 0}, "Popcorn");
}

// The bill is centred at half its thickness, so its origin is its underside and stacked positions
// can be given as heights.
void Bill(GameObject& root) {
    root.SetLayer(LAYER_STAND_ITEM);
    root.AddComponent<MoneyBill>();
    VisualBox(root.GetTransform(), "Bill", {0.4f, 0.09f, 0.22f}, {0, 0.045f, 0}, "Refill");
}

void Customer(GameObject& root) {
    root.SetLayer(LAYER_STAND_CUSTOMER);
    auto* customer = root.AddComponent<StandCustomer>();
    auto* agent = root.AddComponent<NavMeshAgent>();
    agent->SetRadius(0.4f);
    agent->SetSpeed(3.2f);
    agent->SetStoppingDistance(0.3f);
    // The agent is added first because the movement handler and the customer both point to this
    // same one.
    auto* move = root.AddComponent<NavmeshBasedMovementHandler>();
    move->m_Agent = agent;
    customer->m_Agent = agent;
    customer->m_MovementHandler = move;
    customer->m_Animator = root.AddComponent<CharacterAnimator>();
    VisualCylinder(root.GetTransform(), "Body", 0.35f, 1.1f, {0, 0.55f, 0}, "GatePost");
    VisualSphere(root.GetTransform(), "Head", 0.28f, {0, 1.38f, 0}, "Hand");
    // The shadow disc is 0.02 thick and centred 0.02 up, so it hovers from 0.01 to 0.03 and does
    // not flicker against the floor.
    GameObject* blob = Child(root.GetTransform(), "Blob", {0, 0.02f, 0});
    VisualCylinder(blob->GetTransform(), "Shadow", 0.45f, 0.02f, {0, 0, 0}, "Pan");
    customer->m_CustomerBlob = blob->AddComponent<CustomerBlob>();
    // An empty node that marks where carried things go; at 0.45 forward it lies outside the body,
    // whose radius is 0.35.
    customer->m_CarryBagOrigin = Child(root.GetTransform(), "Cart", {0, 0.8f, 0.45f})->GetTransform();
}

// Just a look, with no component and no layer. IACoin is registered as a template, but
// AddIdleArcadePools gives it no pool.
void Coin(GameObject& root) {
    VisualCylinder(root.GetTransform(), "Coin", 0.25f, 0.06f, {0, 0, 0}, "Finish");
}

} // namespace

void RegisterIdleArcadeTemplates() {
    // Stands before the early return, so it runs on each call, even when the templates below are
    // already there.
    RegisterStandTileMapTemplates();  // the tile-map worlds' yard
    // One name stands for the whole set, which is registered in one go, so a second visit to the
    // scene registers nothing twice.
    if (Prefabs::Has("StandFloor")) return;
    Prefabs::Register("StandFloor", Floor);
    Prefabs::Register("StandWall", Wall);
    Prefabs::Register("PlayerStart", [](GameObject& r) {
        LevelObject(r);
        r.AddComponent<PlayerStart>();
    });
    Prefabs::Register("CustomerDoor", [](GameObject& r) {
        LevelObject(r);
        r.AddComponent<CustomerDoor>();
        VisualBox(r.GetTransform(), "Mat", {2.0f, 0.05f, 1.2f}, {0, 0.03f, 0}, "Gate");
    });
    // Salted, caramel and chocolate map to the item types CarryBag, Pistol and BlackMetal. The
    // shelves below use the same mapping, and the two have to stay in step for a popper's product
    // to have its shelf.
    Prefabs::Register("PopperSalted", [](GameObject& r) { Popper(r, Item::Type::CarryBag); });
    Prefabs::Register("PopperCaramel", [](GameObject& r) { Popper(r, Item::Type::Pistol); });
    Prefabs::Register("PopperChocolate", [](GameObject& r) { Popper(r, Item::Type::BlackMetal); });
    Prefabs::Register("ShelfSalted", [](GameObject& r) { Shelf(r, Item::Type::CarryBag); });
    Prefabs::Register("ShelfCaramel", [](GameObject& r) { Shelf(r, Item::Type::Pistol); });
    Prefabs::Register("ShelfChocolate", [](GameObject& r) { Shelf(r, Item::Type::BlackMetal); });
    Prefabs::Register("PayDesk", Desk);
    Prefabs::Register("UpgradeSpot", UpgradeSpot);
    Prefabs::Register("DecorBench", [](GameObject& r) { Decoration(r, 0); });
    Prefabs::Register("DecorPlant", [](GameObject& r) { Decoration(r, 1); });
    Prefabs::Register("DecorSign", [](GameObject& r) { Decoration(r, 2); });
    // The pooled templates are looked up by pool name: AddIdleArcadePools uses the PoolId of a
    // type as templateName too, so these strings must equal those ids.
    Prefabs::Register("CarryBag", Box<Item::Type::CarryBag>);
    Prefabs::Register("Pistol", Box<Item::Type::Pistol>);
    Prefabs::Register("BlackMetal", Box<Item::Type::BlackMetal>);
    Prefabs::Register("MoneyBill", Bill);
    Prefabs::Register("IACustomer", Customer);
    Prefabs::Register("IACoin", Coin);
}

void AddIdleArcadePools(GlobalPoolManager& pools) {
    // The pools refer to their templates by name, so the templates are registered first.
    RegisterIdleArcadeTemplates();
    // The pool manager's object must already carry a PoolCollection; the result is used without a
    // check.
    auto* collection = pools.GetComponent<PoolCollection>();
    // Adds a pool unless one of that name is listed, so repeated calls make no duplicates and the
    // sizes of the first entry stand.
    auto add = [&](std::string name, int start, int grow) {
        for (const auto& p : collection->pools)
            if (p.name == name) return;
        collection->pools.push_back({.name = name, .templateName = name, .startSize = start, .growBy = grow});
    };
    add(std::string(PoolId(Item::Type::CarryBag)), 24, 12);
    add(std::string(PoolId(Item::Type::Pistol)), 12, 12);
    add(std::string(PoolId(Item::Type::BlackMetal)), 12, 12);
    add(std::string(PoolId(Item::Type::MoneyBill)), 60, 30);
    add(CustomerManager::CUSTOMER_POOL_ID, 8, 4);
}

} // namespace Popcorn::Content
