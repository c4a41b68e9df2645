// The sandbox headless: a scripted joystick walks the carrier from the shelf
// to the desk and back, and the bags are stacked, delivered and paid for.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "GameSession.h"
#include "engine/ui/Joystick.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/sandbox/SandboxCarrier.h"
#include "game/sandbox/SandboxConfig.h"
#include "game/sandbox/SandboxControls.h"
#include "game/idlearcade/StandProducts.h"
#include "game/sandbox/SandboxPilot.h"
#include "game/sandbox/SandboxStations.h"
#include "zimra/idlearcade/ProceduralStockSystem.h"

using namespace engine;
using namespace Popcorn::Sandbox;

namespace {

// Plays the sandbox scene without a window, using a GameSession whose driver advances frames and
// feeds pointer input. SetUp registers the game content, loads the scene and looks up the objects
// both tests need; the pointers are borrowed from the scene, not owned. One test lets a
// SandboxPilot steer the joystick through the whole delivery round and checks stack, bills and
// state changes. The other switches to drag input and checks that pointer movement alone moves the
// carrier.
struct SandboxRun : ::testing::Test {
    gametest::TestFolder folder;
    gametest::GameSession session{folder.Path()};
    SandboxCarrier* carrier = nullptr;
    Zimra::Tech::StackingSystem* stack = nullptr;
    SandboxShelf* shelf = nullptr;
    SandboxDesk* desk = nullptr;
    ui::Joystick* stick = nullptr;

    void SetUp() override {
        Popcorn::Content::RegisterGame();
        SceneManager::LoadScene(Popcorn::Content::SANDBOX_SCENE);
        session.driver.Frames(2);
        carrier = FindObjectOfType<SandboxCarrier>();
        stack = FindObjectOfType<Zimra::Tech::StackingSystem>();
        shelf = FindObjectOfType<SandboxShelf>();
        desk = FindObjectOfType<SandboxDesk>();
        stick = FindObjectOfType<ui::Joystick>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // these pointers without checking them again.
        ASSERT_TRUE(carrier && stack && shelf && desk && stick);
    }
    // A spot 1.3 units from the station towards negative z, used as the pilot's walking target in
    // place of the station's own position.
    Vector3 Front(Component* station) const { return station->GetTransform()->Position() + Vector3(0, 0, -1.3f); }
};

TEST_F(SandboxRun, JoystickWalksBagsFromShelfToDeskAndBack) {
    auto* pile = FindObjectOfType<Zimra::Tech::ProceduralStockSystem>();
    ASSERT_NE(pile, nullptr);
    EXPECT_TRUE(carrier->IsInState<SandboxMovingWithoutItems>());
    std::vector<std::string> states;
    // Subscribed after the carrier has entered its first state, so the list holds only later
    // changes. The callback refers to the local vector and is valid only while this test runs.
    carrier->OnStateChange.Add([&](SandboxCarrier&, std::optional<std::type_index>, std::type_index to) {
        states.push_back(Zimra::Tech::FullStateName(to));
    });
    // The opening bills need a moment to appear. The count taken after this wait is the baseline
    // for the payment check at the end.
    session.driver.Seconds(0.35f);
    const int openingBills = pile->VisibleItems();
    auto config = Assets::Load<SandboxConfig>(SandboxConfig::ASSET_PATH);
    EXPECT_EQ(openingBills, config->startBills) << "the desk opens with its first bills";
    auto* pilot = GameObject::Create("Pilot")->AddComponent<SandboxPilot>();
    pilot->m_Joystick = stick;
    pilot->m_Character = carrier->GetTransform();
    pilot->m_Stack = stack;
    pilot->m_Shelf = Front(shelf);
    pilot->m_Desk = Front(desk);

    bool sawFullStack = false;
    float farthest = 0;
    Vector3 start = carrier->GetTransform()->Position();
    ASSERT_TRUE(session.driver.Until(
        [&] {
            // Both values are sampled while the walk is going on, because a full stack and the
            // farthest point are passing moments that the final state no longer shows.
            sawFullStack = sawFullStack || stack->Count() == stack->m_MaxAllowedItems;
            farthest = std::max(farthest, glm::length(carrier->GetTransform()->Position() - start));
            return pilot->Done();
        },
        60 * 50))
        << "pilot stuck on leg " << int(pilot->CurrentLeg()) << " at " << carrier->GetTransform()->Position().x
        << ", " << carrier->GetTransform()->Position().z;
    session.driver.Seconds(0.5f);  // the last bills land

    EXPECT_TRUE(sawFullStack);
    // The 2 units of slack allow for the carrier stopping in front of the stations and not at
    // their centres.
    EXPECT_GT(farthest, glm::length(config->deskPosition - config->shelfPosition) - 2.0f) << "walked over to the desk";
    EXPECT_EQ(desk->Delivered(), 5);
    // Each delivered bag pays billsPerItem, so five deliveries add five times that to the opening
    // pile.
    EXPECT_EQ(pile->VisibleItems(), openingBills + 5 * config->billsPerItem);
    EXPECT_GE(stack->Count(), 1) << "loading again at the shelf";
    EXPECT_EQ(stack->Items().front()->GetTransform()->GetParent()->GetGameObject()->GetName(), "StackOrigin");
    // Loading at the shelf, emptying at the desk, then loading again. The initial state without
    // items is absent because nothing was recorded before the subscription.
    EXPECT_EQ(states, (std::vector<std::string>{"Popcorn.Sandbox.SandboxMovingWithItems",
                                                "Popcorn.Sandbox.SandboxMovingWithoutItems",
                                                "Popcorn.Sandbox.SandboxMovingWithItems"}));
    // The delivered bags went back to their pool.
    int bagsOut = 0;
    // The bool adds 1 for a bag that is active in the scene and 0 for an inactive one, so bags
    // resting in the pool do not count.
    for (auto* bag : FindObjectsOfType<Popcorn::IdleArcade::SaltedBag>()) bagsOut += bag->GetGameObject()->ActiveInHierarchy();
    EXPECT_LE(bagsOut, 6 + stack->Count()) << "a shelf of bags and the carried ones";
}

TEST_F(SandboxRun, DragModeSteersWithoutTheStick) {
    auto* modeSwitch = FindObjectOfType<SandboxInputSwitch>();
    ASSERT_NE(modeSwitch, nullptr);
    modeSwitch->Toggle();
    EXPECT_TRUE(modeSwitch->UsesDrag());
    EXPECT_FALSE(stick->GetGameObject()->ActiveSelf());
    Vector3 before = carrier->GetTransform()->Position();
    // A drag to the right, in the middle of the screen.
    session.driver.Press({360, 700});
    // A frame between press and move lets the press register at its own position, so the following
    // move is a drag of 120 to the right with no vertical part.
    session.driver.Frame();
    session.driver.Move({480, 700});
    session.driver.Seconds(0.5f);
    session.driver.Release();
    session.driver.Frame();
    Vector3 moved = carrier->GetTransform()->Position() - before;
    EXPECT_GT(moved.x, 1.0f);
    EXPECT_LT(std::abs(moved.z), 0.3f);
    modeSwitch->Toggle();
    EXPECT_TRUE(stick->GetGameObject()->ActiveSelf());
}

} // namespace
