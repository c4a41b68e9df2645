// Coin bursts, the automatic coin award and the world-space collect effect.
#include <set>

#include "UiTestWorld.h"
#include "engine/core/Time.h"
#include "zimra/ui/AutoCoinCollectUI.h"
#include "zimra/ui/CoinCollectEffect.h"
#include "zimra/ui/CollectEffect.h"

using namespace uitest;

namespace {

// Adds a coin effect to the UI world, with the coin source as its target. Tests start a burst, run
// frames and watch the source's children and the recorded haptics.
class CoinEffects : public ::testing::Test, public UiWorld {
protected:
    CoinCollectEffect* effect = nullptr;

    CoinEffects() {
        // Components wake when this scope ends, by which time the prefab name and the source are
        // set.
        engine::Engine::DeferAwakeScope awakes;
        effect = UiObject("CoinEffect", canvas)->AddComponent<CoinCollectEffect>();
        // The name under which UiWorld registers its coin template; the two must match.
        effect->m_CoinPrefab = "Coin";
        effect->m_SourceTarget = source;
    }
    // Flying coins are children of the source and leave it on landing, so the child count is the
    // number still in the air.
    size_t CoinsOut() const { return source->ChildCount(); }
};

// Follows one burst frame by frame for 3 s: a heavy buzz at once, coins after 0.25 s, landings
// from 1.5 s on and the last by about 2.75 s.
TEST_F(CoinEffects, BurstSpawnsAtOnceAfterAQuarterSecondAndLandsWithinItsWindow) {
    const double start = engine::Time::TimeAsDouble();
    effect->PickCoins(60);
    // No frame has run yet, so this buzz comes from the call itself and not from the delayed
    // spawn.
    EXPECT_EQ(Played(engine::HapticKind::HeavyImpact), 1);

    double spawnedAt = -1, firstLanding = -1, lastLanding = -1;
    std::vector<double> lights;
    size_t lightCount = 0;
    while (engine::Time::TimeAsDouble() - start < 3.0) {
        // Taken before the frame, so the frame in which the count leaves zero can be told from
        // later ones.
        size_t before = CoinsOut();
        driver.Frame();
        double t = engine::Time::TimeAsDouble() - start;
        if (before == 0 && CoinsOut() > 0 && spawnedAt < 0) {
            spawnedAt = t;
            EXPECT_EQ(CoinsOut(), 60u);  // the whole burst in one frame
        }
        if (spawnedAt >= 0 && CoinsOut() < 60 && firstLanding < 0) firstLanding = t;
        if (spawnedAt >= 0 && CoinsOut() == 0 && lastLanding < 0) lastLanding = t;
        size_t now = size_t(Played(engine::HapticKind::LightImpact));
        if (now > lightCount) lights.push_back(t);
        // Several coins may land in the same frame, but they share a single light buzz.
        EXPECT_LE(now - lightCount, 1u);
        lightCount = now;
    }
    EXPECT_GE(spawnedAt, 0.25);
    // At 0.02 s a frame, 12 frames make 0.24 s and 13 make 0.26 s, the first moment past the
    // delay. The 0.03 s leaves room for that rounding up.
    EXPECT_LT(spawnedAt, 0.25 + 0.03);
    EXPECT_GE(firstLanding, 1.5);
    // Needed beside the upper bound: a burst that did not finish leaves -1 here, which would pass
    // the next check.
    EXPECT_GT(lastLanding, 0);
    EXPECT_LE(lastLanding, 2.75 + 0.05);
    ASSERT_GE(lights.size(), 2u);
    // Light buzzes are spaced out, however densely the coins land. The tiny allowance covers
    // floating-point rounding.
    for (size_t i = 1; i < lights.size(); ++i) EXPECT_GE(lights[i] - lights[i - 1], 0.25 - 1e-6);
}

TEST_F(CoinEffects, CoinsSpreadIntoTheFourDiagonalQuadrants) {
    // Equal minimum and maximum take the chance out of the spread time, so one moment suits the
    // whole burst.
    effect->m_DispurseTweenMinMaxTime = {0.1f, 0.1f};
    effect->m_ReachTargetTweenMinMaxTime = {10, 10};  // so they linger where the spread left them
    effect->PickCoins(40);
    // Spawn delay, spread time and two spare frames: 0.39 s in total.
    driver.Seconds(0.25f + 0.1f + 0.04f);
    ASSERT_EQ(CoinsOut(), 40u);
    std::set<std::pair<bool, bool>> quadrants;
    for (engine::Transform* child : source->Children()) {
        engine::Vector2 p = static_cast<RectTransform*>(child)->AnchoredPosition();
        // Both coordinates must be well away from zero, so no coin sits on an axis and the two
        // signs name its quadrant: (-120, 200) is stored as {false, true}.
        EXPECT_GE(std::abs(p.x), 95.0f);
        EXPECT_LE(std::abs(p.x), 305.0f);
        EXPECT_GE(std::abs(p.y), 95.0f);
        EXPECT_LE(std::abs(p.y), 305.0f);
        quadrants.insert({p.x > 0, p.y > 0});
    }
    // If coins pick quadrants evenly at random, the chance that 40 of them miss one is about 4 in
    // 100,000.
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(CoinEffects, AnEmptyBurstOnlyBuzzes) {
    effect->PickCoins(0);
    // Twice the spawn delay, so a coin arriving late would still be seen.
    driver.Seconds(0.5f);
    EXPECT_EQ(Played(engine::HapticKind::HeavyImpact), 1);
    EXPECT_EQ(CoinsOut(), 0u);
}

// ---------------------------------------------------------------------------

class AutoCoins : public CoinEffects {
protected:
    AutoCoinCollectUI* award = nullptr;
    engine::ui::Text* label = nullptr;

    // The award object is wired while inactive; showing it is what starts an award. The object
    // named "Level" stands for the level just played, and tests remove or replace it to change
    // which result a showing belongs to.
    AutoCoins() {
        engine::GameObject::Create("Level");
        engine::GameObject* go = UiObject("AutoCoins", canvas);
        go->SetActive(false);
        award = go->AddComponent<AutoCoinCollectUI>();
        award->m_CoinCollectEffect = effect;
        label = Label("Amount", go->GetTransform());
        award->m_CoinText = label;
    }
    void Show(bool on) { award->GetGameObject()->SetActive(on); }
};

// The credit falls due 1.5 s after the showing. The checks sit on both sides: 0.5 + 0.96 = 1.46 s,
// nothing yet; 0.06 s later, at 1.52 s, paid.
TEST_F(AutoCoins, CreditsOnceAfterTheDelayAlsoWhenHiddenMeanwhile) {
    Show(true);
    // The amount is drawn during activation, before a frame runs, so it can be read straight away.
    const int awarded = award->CoinsGainedInLevel();
    EXPECT_GE(awarded, 30);
    EXPECT_LE(awarded, 60);
    EXPECT_EQ(label->GetText(), std::to_string(awarded));
    driver.Seconds(0.5f);
    // Hiding the screen before the credit must not lose it, so the delay cannot depend on this
    // object staying active.
    Show(false);
    driver.Seconds(0.96f);
    EXPECT_EQ(Coins(), 0);  // 1.46 s
    driver.Seconds(0.06f);
    EXPECT_EQ(Coins(), awarded);
    EXPECT_GT(CoinsOut(), 0u);  // still flying
    driver.Seconds(2.0f);
    EXPECT_EQ(Coins(), awarded);
}

TEST_F(AutoCoins, ALevelResultIsCreditedOnceHoweverOftenItsScreenShows) {
    Show(true);
    const int first = award->CoinsGainedInLevel();
    driver.Seconds(0.3f);
    Show(false);
    // A repeated showing for the same level must neither draw a new amount nor queue a second
    // credit.
    Show(true);  // the same result shown again before its credit
    driver.Seconds(2.0f);
    Show(false);
    Show(true);  // and after it
    EXPECT_EQ(label->GetText(), std::to_string(first));
    driver.Seconds(2.0f);
    EXPECT_EQ(Coins(), first);

    // The next level is a new result.
    engine::DestroyImmediate(engine::GameObject::Find("Level"));
    // The old level is destroyed at once and the new one stands before the next showing, which
    // therefore finds a different level object.
    engine::GameObject::Create("Level");
    Show(false);
    Show(true);
    const int second = award->CoinsGainedInLevel();
    driver.Seconds(1.6f);
    EXPECT_EQ(Coins(), first + second);
}

// Two showings 0.5 s apart run their delays side by side. At 1.52 s the first has paid and the
// second has not; at 2.02 s both have.
TEST_F(AutoCoins, ShowingsInQuickSuccessionEachPayTheirOwnDraw) {
    engine::DestroyImmediate(engine::GameObject::Find("Level"));  // no level: every showing is a result
    Show(true);
    const int first = award->CoinsGainedInLevel();
    driver.Seconds(0.5f);
    Show(false);
    Show(true);
    const int second = award->CoinsGainedInLevel();
    driver.Seconds(1.02f);
    EXPECT_EQ(Coins(), first);
    driver.Seconds(0.5f);
    EXPECT_EQ(Coins(), first + second);
}

// ---------------------------------------------------------------------------

class Collect : public ::testing::Test, public UiWorld {};

// Runs the effect through its states: the jump, then homing, then the object switches itself off.
// A near target must end the homing in its first frame.
TEST_F(Collect, JumpsThenHomesAndStopsNearTheTarget) {
    struct Case {
        const char* name;
        engine::Vector3 target;
        int maxHomingFrames;
    };
    // At a steady 20 units a second, 40 units take about 2 s, or 100 frames. The limit of 60
    // frames, 1.2 s, is met by a homing that gains speed on the way.
    const Case cases[] = {{"target within reach at the jump's end", {0.3f, 0, 0}, 1}, {"far target", {0, 0, 40}, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float begin = engine::Time::time();
        auto* collect = engine::GameObject::Create("Popcorn")->AddComponent<CollectEffect>();
        // With no random offset the jump ends at a predictable place, which the near case depends
        // on.
        collect->m_RandomPosExtentsMin = collect->m_RandomPosExtentsMax = {0, 0, 0};
        collect->m_Target = engine::GameObject::Create("Target")->GetTransform();
        collect->m_Target->SetPosition(c.target);
        collect->Collect();
        EXPECT_EQ(collect->m_CurrentState, CollectEffect::State::Dispurse);
        ASSERT_TRUE(driver.Until([&] { return collect->m_CurrentState == CollectEffect::State::MoveTowardsTarget; }, 40));
        // The jump lasts about 0.6 s; the bound is a little lower to absorb float rounding.
        EXPECT_GE(engine::Time::time() - begin, 0.59f);
        EXPECT_EQ(collect->m_CurrentSpeed, 20.0f);
        int frames = 0;
        // The cap ends the loop if the object stays active, and the frame check below then fails.
        while (collect->GetGameObject()->ActiveSelf() && frames < 200) {
            driver.Frame();
            ++frames;
        }
        EXPECT_LE(frames, c.maxHomingFrames);
        EXPECT_EQ(collect->m_CurrentState, CollectEffect::State::MoveTowardsTarget);
    }
}

} // namespace
