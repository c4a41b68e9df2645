// Currency balances: stored preferences at every change, the panel label,
// notifications, overdrafts and the debug key.
#include <limits>

#include "SdkSession.h"

#include "zimra/sdk/CurrencyManager.h"

using namespace Zimra::Tech;
using namespace sdktest;
using Bindings::Currency;

namespace {

// Keeps the last label text it was given. The start value "unset" differs from every number, so a
// label that was never written can't pass for a balance of 0.
class Panel : public engine::Component, public ICurrencyPanel {
public:
    std::string text = "unset";
    void SetCurrencyText(std::string_view t) override { text = t; }
    engine::Transform* CurrencyImageTransform() const override { return GetTransform(); }
    engine::GameObject* PanelObject() const override { return GetGameObject(); }
};

class CurrencyTest : public SdkTest {
protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp so that a test can call it again after Restart, which needs a new
    // panel and a new root. The panel is hooked up inside the build callback, early enough for the
    // label written during start-up to reach it.
    void Start() {
        panel = engine::GameObject::Create("CurrencyPanel")->AddComponent<Panel>();
        auto* p = panel;
        ZimraSDK* root = session->BuildRoot([p](ZimraSDK& r) { r.GetComponentInChildren<CurrencyManager>(true)->m_CoinsUI = p; });
        currency = root->GetManager<CurrencyManager>();
        // The subscription comes after the root is built, so notified holds changes made by the
        // test and nothing from start-up.
        currency->OnCurrencyUpdated.Add([this](Currency c) { notified.push_back(c); });
    }
    // Opens a second Preferences on the folder instead of asking the running one, so a value held
    // in memory but not flushed shows up as a mismatch. A key that isn't there reads as -1, which
    // no test here expects as a balance.
    int Stored(Currency c) const {
        // What another process would read from disk now.
        return engine::Preferences(folder.Path()).GetInt(CurrencyManager::KeyFor(c), -1);
    }

    Panel* panel = nullptr;
    CurrencyManager* currency = nullptr;
    std::vector<Currency> notified;
};

TEST_F(CurrencyTest, FirstLaunchShowsZero) {
    EXPECT_EQ(currency->GetCurrencyCount(Currency::Coin), 0);
    EXPECT_EQ(currency->GetCurrencyCount(Currency::Star), 0);
    EXPECT_EQ(panel->text, "0");
    EXPECT_EQ(CurrencyManager::KeyFor(Currency::Coin), "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin");
    EXPECT_EQ(currency->CoinsUITransform(), panel->GetTransform());
}

TEST_F(CurrencyTest, EveryChangeIsFlushedAtOnceLabelledAndNotified) {
    currency->SetCurrencyCount(Currency::Coin, 30);
    // 30 - 50 gives -20: the balance isn't held at zero, and the negative number is stored and
    // shown as it is.
    currency->ReduceCurrencyCountBy(Currency::Coin, 50);  // overdrafts are the caller's check
    EXPECT_EQ(currency->GetCurrencyCount(Currency::Coin), -20);
    EXPECT_EQ(Stored(Currency::Coin), -20);
    EXPECT_EQ(panel->text, "-20");
    currency->IncrementCurrencyCountBy(Currency::Star, 1500);
    EXPECT_EQ(panel->text, "-20");  // Star is not the panel's currency
    EXPECT_EQ(Stored(Currency::Star), 1500);
    EXPECT_EQ(notified, (std::vector<Currency>{Currency::Coin, Currency::Coin, Currency::Star}));

    currency->SetCurrencyCount(Currency::Coin, 12000);
    EXPECT_EQ(panel->text, "12000");  // the plain number, no "K"
    // A restart without any payload-store commit keeps the balances.
    Restart();
    // Start points panel and currency at the new session's objects, so the checks below read
    // balances loaded from the stored preferences.
    Start();
    EXPECT_EQ(currency->GetCurrencyCount(Currency::Coin), 12000);
    EXPECT_EQ(currency->GetCurrencyCount(Currency::Star), 1500);
    EXPECT_EQ(panel->text, "12000");
}

TEST_F(CurrencyTest, BalancesStopAtTheEndsOfIntInsteadOfWrapping) {
    constexpr int TOP = std::numeric_limits<int>::max(), BOTTOM = std::numeric_limits<int>::min();
    struct Case {
        int start;
        bool add;
        int amount, expected;
    };
    // Sums past an end are held there: -7 minus the largest int lies 6 below the smallest, so
    // BOTTOM is expected. Taking BOTTOM away from 0 gives one more than TOP. BOTTOM has no
    // positive counterpart in int, so a reduction can't be written as adding the negated amount in
    // int. Adding BOTTOM to 5 stays in range and must come out exact.
    const Case cases[] = {
        {TOP - 5, true, 10, TOP},          {TOP, true, 1, TOP},
        {TOP - 5, true, 5, TOP},           {BOTTOM + 3, false, 10, BOTTOM},
        {0, false, BOTTOM, TOP},           {5, true, BOTTOM, BOTTOM + 5},
        {BOTTOM, true, -1, BOTTOM},        {-7, false, TOP, BOTTOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.add ? " + " : " - ") + std::to_string(c.amount));
        currency->SetCurrencyCount(Currency::Coin, c.start);
        if (c.add) currency->IncrementCurrencyCountBy(Currency::Coin, c.amount);
        else currency->ReduceCurrencyCountBy(Currency::Coin, c.amount);
        EXPECT_EQ(currency->GetCurrencyCount(Currency::Coin), c.expected);
        EXPECT_EQ(Stored(Currency::Coin), c.expected);
    }
}

TEST_F(CurrencyTest, TheCKeyAddsTenCoinsAndThePanelCanHide) {
    Driver().Key(engine::KeyCode::C, true);
    // The key stays down over two frames but counts in the first one alone, so the total is 10 and
    // not 20.
    Driver().Frame();
    Driver().Frame();  // held, not pressed again
    Driver().Key(engine::KeyCode::C, false);
    Driver().Frame();
    EXPECT_EQ(currency->GetCurrencyCount(Currency::Coin), 10);
    currency->HideCurrencyUI();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    currency->ShowCurrencyUI();
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
}

} // namespace
