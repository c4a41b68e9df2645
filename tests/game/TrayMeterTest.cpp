// Trays, refill stations and the multiplier meter.
#include <vector>

#include "GameSession.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Hud.h"
#include "game/content/MeterBuild.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/MultiplierMeter.h"
#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/Tray.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn;

namespace {

// Kernels are handed to the trays by calling OnTriggerEnter directly, so the arrivals are exactly
// those the test makes.
class StationTest : public gametest::GameTest {
protected:
    void SetUp() override { session->BuildRoot(); }

    // Kinematic and far from the station, the kernel cannot drift or fall into a tray and add an
    // arrival the test did not make.
    Corn* Kernel(bool popped) {
        GameObject* go = Prefabs::Instantiate("Corn1");
        go->GetComponent<Rigidbody>()->SetKinematic(true);
        go->GetTransform()->SetPosition({50, 50, 50});
        auto* corn = go->GetComponent<Corn>();
        // Tests write this flag again after a frame has run, so their counts do not depend on what
        // a kernel's first frame does with it.
        corn->pop = popped;
        return corn;
    }
};

TEST_F(StationTest, TrayPassesAtExactlyItsMinimumAndCountsOnlyPoppedKernels) {
    struct Case {
        int arrivals;
        bool passes;
        const char* text;
    };
    // The cases sit on both sides of the limit: one short fails, exactly 25 passes, and the count
    // goes on past the minimum to 26/25.
    for (Case c : {Case{0, false, "0/25"}, Case{24, false, "24/25"}, Case{25, true, "25/25"}, Case{26, true, "26/25"}}) {
        GameObject* station = Prefabs::Instantiate("Tray25");
        Tray* tray = station->GetComponentInChildren<Tray>();
        Driver().Frame();
        std::vector<Corn*> popped;
        for (int i = 0; i < c.arrivals; ++i) popped.push_back(Kernel(true));
        Corn* raw = Kernel(false);
        Driver().Frame();
        for (Corn* k : popped) k->pop = true;
        raw->pop = false;
        for (Corn* k : popped) tray->OnTriggerEnter(*k->cornCol);
        // The unpopped kernel arrives last in each case. With 24 popped ones before it, counting
        // it would wrongly give 25/25 and a pass.
        tray->OnTriggerEnter(*raw->cornCol);
        EXPECT_EQ(tray->CounterText(), c.text);
        EXPECT_EQ(tray->counter->GetText(), c.text);
        EXPECT_EQ(tray->GoodToGo(), c.passes) << c.arrivals;
        Driver().Seconds(0.5f);
        // Half a second gives the cover time to finish moving. A closed cover rests at exactly z
        // 0, so the comparison needs no tolerance.
        EXPECT_EQ(tray->cover->LocalPosition().z == 0.0f, c.passes) << "the cover closes only on a pass";
        // Everything goes at once, before the next case builds its own tray and kernels.
        DestroyImmediate(station);
        for (Corn* k : popped) DestroyImmediate(k->GetGameObject());
        DestroyImmediate(raw->GetGameObject());
    }
}

TEST_F(StationTest, TrayCountsEachKernelOnce) {
    GameObject* station = Prefabs::Instantiate("Tray25");
    Tray* tray = station->GetComponentInChildren<Tray>();
    Driver().Frame();
    Corn* a = Kernel(false);
    Corn* b = Kernel(true);
    Driver().Frame();
    // Unpopped on its first arrival, popped on its second: counted then.
    a->pop = false;
    // An unpopped arrival must leave no mark on the kernel's record. If the tray remembered it
    // here, the popped arrival later would be taken for a repeat and lost.
    tray->OnTriggerEnter(*a->cornCol);
    EXPECT_FALSE(tray->Counted(*a));
    a->pop = b->pop = true;
    // Six arrivals from two kernels have to give a count of 2.
    for (int bounce = 0; bounce < 3; ++bounce) {
        tray->OnTriggerEnter(*a->cornCol);
        tray->OnTriggerEnter(*b->cornCol);
    }
    EXPECT_EQ(tray->CounterText(), "2/25") << "bouncing out and falling back in counts nothing more";
    EXPECT_TRUE(tray->Counted(*a));
    // Another tray counts the same kernel for itself.
    Tray* other = Prefabs::Instantiate("Tray25")->GetComponentInChildren<Tray>();
    Driver().Frame();
    other->OnTriggerEnter(*a->cornCol);
    EXPECT_EQ(other->cornCount, 1);
}

TEST_F(StationTest, RefillPoursItsCountOnceInWholeSteps) {
    GameObject* go = GameObject::Create("Refill");
    auto* helper = go->AddComponent<RefillHelper>();
    // The steps bring the counter to 4, 8 and 12. At 8 the target of 10 is not reached, so another
    // whole step runs and the pour ends two over.
    helper->cornCount = 10;
    helper->cornPerFrame = 4;
    // The pour waits for this delay: nothing has come at 0.28 s, and all three steps are done by
    // 0.48 s.
    helper->Refill(0.3f);
    Driver().Seconds(0.28f);
    EXPECT_EQ(helper->counter, 0);
    Driver().Seconds(0.2f);
    EXPECT_EQ(helper->counter, 12) << "the bound is tested once a step";
    // With no delay, a second pour would show well within the next half second if it were allowed.
    helper->Refill(0.0f);
    Driver().Seconds(0.5f);
    EXPECT_EQ(helper->counter, 12) << "a station pours once per level";
    // The counter is compared with the kernels really in the scene, so it cannot count pours that
    // made nothing.
    EXPECT_EQ(int(FindObjectsOfType<Corn>().size()), 12);
}

// The meter is built by hand from four zones with round bounds, and the ad backend plays scripts
// the test chooses. Payment is read as a change in the coin balance.
class MeterTest : public gametest::GameTest {
protected:
    MultiplierMeter* meter = nullptr;
    engine::ScriptedAdMediation* ads = nullptr;

    void SetUp() override {
        UseScriptedAds();
        session->BuildRoot();
        MakeMeter();
    }
    // Before the root: the ads manager listens to the backend it finds at Init.
    void UseScriptedAds() {
        auto scripted = std::make_unique<engine::ScriptedAdMediation>();
        // The platform takes ownership on the next line, so this plain pointer is kept for adding
        // scripts and reading requests. It must not outlive the session's platform.
        ads = scripted.get();
        session->platform->SetAds(std::move(scripted));
    }
    // Points the meter field at a new meter; an earlier one stays in the scene. A meter pays once,
    // so each ad case needs its own.
    void MakeMeter() {
        GameObject* go = GameObject::Create<ui::RectTransform>("Meter");
        meter = go->AddComponent<MultiplierMeter>();
        GameObject* needle = GameObject::Create<ui::RectTransform>("Needle", go->GetTransform());
        meter->transform_Pointer = needle->GetTransform();
        const int multipliers[] = {2, 3, 5, 4};
        // Upper ends of the zones in degrees of sweep, in rising order. The sweep is 360 minus the
        // needle's z angle: z 300 gives 60, which lies between 45 and 90 and so falls in the
        // second zone, times 3.
        const int bounds[] = {45, 90, 135, 180};
        for (int i = 0; i < 4; ++i) {
            GameObject* label = GameObject::Create<ui::RectTransform>("Zone", go->GetTransform());
            meter->zones.push_back({multipliers[i], label->AddComponent<ui::Text>(), bounds[i]});
        }
        meter->m_CoinValue = GameObject::Create<ui::RectTransform>("Value", go->GetTransform())->AddComponent<ui::Text>();
        meter->coinsEarnedInLevel = 50;
        Driver().Frame();
    }
    int Coins() { return session->Manager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin); }
};

TEST_F(MeterTest, TheZoneUnderTheNeedleSetsTheOffer) {
    // The needle must stand still, or its swing would move it off the angles set below.
    meter->Stop();
    struct Case {
        float z;
        int zone;
    };
    // As sweep angles these are 60, 160, 45, 1 and 110. The 45 lands exactly on the first bound
    // and still belongs to zone 0, so a bound is included in the zone it ends.
    for (Case c : {Case{300, 1}, Case{200, 3}, Case{315, 0}, Case{359, 0}, Case{250, 2}}) {
        meter->transform_Pointer->SetEulerAngles({0, 0, c.z});
        Driver().Frame();
        EXPECT_EQ(meter->activeZone, c.zone) << "needle at " << c.z;
    }
    meter->transform_Pointer->SetEulerAngles({0, 0, 300});
    Driver().Frame();
    // The 50 coins earned times the zone's 3.
    EXPECT_EQ(meter->m_CoinValue->GetText(), "150");
    EXPECT_EQ(meter->zones[1].text->GetColor(), Color::Green());
    // Zone 0 was under the needle in earlier cases, so white here also shows that a zone's light
    // goes out when the needle leaves it.
    EXPECT_EQ(meter->zones[0].text->GetColor(), Color::White());
}

// Each script ends in one payment: the multiplied sum if the reward arrives before the close,
// otherwise the base sum.
TEST_F(MeterTest, PaysExactlyOnceWhateverOrderTheAdNetworkReportsIn) {
    struct Case {
        const char* name;
        engine::ScriptedAdMediation::Script script;
        bool multiplied;
    };
    const Case cases[] = {
        {"watched to the end", engine::ScriptedAdMediation::WatchedToEnd(), true},
        {"reward after close", engine::ScriptedAdMediation::RewardAfterClose(), false},
        {"close without reward", engine::ScriptedAdMediation::CloseWithoutReward(), false},
        {"failure to show", engine::ScriptedAdMediation::FailToShow(), false},
        {"duplicated notifications", engine::ScriptedAdMediation::Duplicated(), true},
    };
    for (const Case& c : cases) {
        MakeMeter();
        meter->Stop();
        meter->transform_Pointer->SetEulerAngles({0, 0, 300});
        // The collect call needs a meter that is not stopped. A sweep of 60 is 15 degrees from the
        // nearest bound, so a slight movement of the needle would leave the offer at times 3.
        meter->m_Stop = false;
        Driver().Frame();
        // Coins and requests add up over the cases, which share one session, so both are compared
        // with their values from before the press.
        int before = Coins();
        size_t requests = ads->Requests().size();
        // The script has to be queued before the press that asks for the video.
        ads->AddScript(c.script);
        meter->CollectMultiplier();
        meter->CollectMultiplier();  // a second press asks for no second video
        Driver().Frames(10);
        EXPECT_EQ(ads->Requests().size() - requests, 1u) << c.name;
        // A reward that comes after the close pays only the base 50, because the close has already
        // settled the payment. A repeated reward adds nothing to the 150.
        EXPECT_EQ(Coins() - before, c.multiplied ? 150 : 50) << c.name;
        EXPECT_TRUE(meter->HasPaid()) << c.name;
    }
}

TEST_F(MeterTest, NoThanksPaysTheBaseOnceWithoutAnAdNetwork) {
    int before = Coins();
    meter->NoThanks();
    meter->NoThanks();
    EXPECT_EQ(Coins() - before, 50);
}

// The shipped meter, read as a player reads it: the direction the drawn needle
// points in, and the label nearest that direction, which must be the one lit
// and paid.
TEST_F(MeterTest, TheDrawnNeedlePointsAtTheLabelThatLightsAndPays) {
    GameObject* canvas = Content::ScreenCanvas("Result", 0);
    MultiplierMeter* shipped = Content::BuildMeter(canvas->GetTransform(), {0, -90});
    shipped->coinsEarnedInLevel = 40;
    shipped->Stop();
    Driver().Frame();
    // The middle of two opposite corners is the centre even when the rectangle is turned. The cast
    // is unchecked, so pass only transforms of UI objects.
    auto centreOf = [](Transform* t) {
        auto c = static_cast<ui::RectTransform*>(t)->GetWorldCorners();
        return Vector2((c[0] + c[2]) * 0.5f);
    };
    const Vector2 dial = Vector2(shipped->GetTransform()->Position());
    // The drawn needle is a child of the pointer and turns with it; its corners, not the pointer's
    // angle, tell where it points.
    Transform* picture = shipped->transform_Pointer->GetChild(0);
    // Sweep angles across every zone, next to each bound, and the swing's ends.
    for (float a : {1.0f, 20.0f, 44.0f, 46.0f, 70.0f, 89.0f, 91.0f, 120.0f, 134.0f, 136.0f, 160.0f, 179.0f}) {
        shipped->transform_Pointer->SetLocalEulerAngles({0, 0, 360.0f - a});
        Driver().Frame();
        auto c = static_cast<ui::RectTransform*>(picture)->GetWorldCorners();
        // Corners 0 and 3 end the lower edge and 1 and 2 the upper one, so the two midpoints give
        // the needle's foot and tip at any angle.
        const Vector2 base((c[0] + c[3]) * 0.5f), tip((c[1] + c[2]) * 0.5f);
        const Vector2 pointing = glm::normalize(tip - base);
        int nearest = -1;
        // Lower than any dot product of two unit vectors, which is at least -1, so the first label
        // is always accepted.
        float best = -2;
        for (int i = 0; i < 4; ++i) {
            // Both vectors have length one, so the product is the cosine of the angle between
            // them. The largest is the closest direction, however far each label is from the dial.
            float along = glm::dot(pointing, glm::normalize(centreOf(shipped->zones[size_t(i)].text->GetTransform()) - dial));
            if (along > best) best = along, nearest = i;
        }
        SCOPED_TRACE("sweep angle " + std::to_string(a));
        EXPECT_LT(glm::length(base - dial), 20.0f) << "the needle turns about the dial centre";
        EXPECT_EQ(shipped->activeZone, nearest) << "the zone that pays is the label the needle points at";
        EXPECT_EQ(shipped->zones[size_t(nearest)].text->GetColor(), Color::Green());
        EXPECT_EQ(shipped->GetActiveMultipier(), shipped->zones[size_t(nearest)].multiplier);
        // At 1 and 179 degrees the needle lies almost flat, hence the small allowance below the
        // centre.
        EXPECT_GT(tip.y, dial.y - 1.0f) << "the swing stays over the upper half, where the labels are";
    }
}

} // namespace
