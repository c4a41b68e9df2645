/*
 * Gives the upgrade suites a running SDK session and the widgets to put into it.
 * RegisterTemplates() stores builders under template names, and each builder assembles a widget on
 * the root object it is handed and fills in the component's references by hand. StartKeyed()
 * installs a scripted ad network, registers the templates, builds the SDK root with an
 * UpgradeManager holding the given rules, and keeps raw pointers to the results for the tests.
 * Rules() and Linear() make those rules. A suite that needs other managers can skip StartKeyed()
 * and build the root itself, but then has to fill the pointers it uses.
 */
#pragma once
// An SDK session for the upgrade suites: the default managers, the ads
// manager on a scriptable network, and small UI templates for the upgrade
// widgets (a row button, a list row, a tab button, a tab panel, an item).
#include <memory>
#include <string>
#include <vector>

#include "sdk/SdkSession.h"
#include "zimraui/UiTestWorld.h"

#include "engine/platform/ScriptedAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/ui/ZimraProgressBar.h"
#include "zimra/upgrades/UpgradeButton.h"
#include "zimra/upgrades/UpgradeItemUI.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeTabUI.h"

namespace upgradetest {

using namespace Zimra::Tech;
using engine::GameObject;
using engine::ui::RectTransform;

// The parent may be null, which is how StartKeyed() makes its canvas.
inline GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}
// Inside this namespace the plain name Text means this function, so the component type has to be
// written engine::ui::Text. The same goes for Button below.
inline engine::ui::Text* Text(const std::string& name, engine::Transform* parent) {
    return UiObject(name, parent)->AddComponent<engine::ui::Text>();
}
inline engine::ui::Button* Button(const std::string& name, engine::Transform* parent) {
    GameObject* go = UiObject(name, parent);
    // The image with raycasts switched on gives the button a surface that a pointer can hit.
    go->AddComponent<engine::ui::Image>()->SetRaycastTarget(true);
    return go->AddComponent<engine::ui::Button>();
}
inline ZimraProgressBar* Bar(const std::string& name, engine::Transform* parent) {
    GameObject* go = UiObject(name, parent);
    auto* bar = go->AddComponent<ZimraProgressBar>();
    // The fill is a child image set by hand; Fill() reads its amount to tell how far the bar has
    // got.
    bar->m_FillImage = UiObject("Fill", go->GetTransform())->AddComponent<engine::ui::Image>();
    return bar;
}
inline float Fill(const engine::Ref<ZimraProgressBar>& bar) { return bar->m_FillImage->FillAmount(); }
// Reads the button object's own switch, so a button under a switched-off parent still counts as
// shown.
inline bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->GetGameObject()->ActiveSelf(); }

// Runs on every start, so a test that restarts registers the same names again.
inline void RegisterTemplates() {
    UiTemplates::Register("TestUpgradeButton", [](GameObject& root) {
        root.AddComponent<engine::ui::Image>()->SetRaycastTarget(true);
        // Image, button and UpgradeButton share the root object, which lets a test reach the
        // button with GetComponent from the UpgradeButton.
        root.AddComponent<engine::ui::Button>();
        auto* b = root.AddComponent<UpgradeButton>();
        b->m_btnImage = UiObject("Icon", root.GetTransform())->AddComponent<engine::ui::Image>();
        b->m_btnName = Text("Name", root.GetTransform());
        b->m_cost = Text("Cost", root.GetTransform());
    });
    UiTemplates::Register("TestItemRow", [](GameObject& root) {
        auto* row = root.AddComponent<UpgradeItemUI>();
        row->IconPlaceholder = UiObject("Icon", root.GetTransform())->AddComponent<engine::ui::Image>();
        row->ItemTitle = Text("Title", root.GetTransform());
        row->ItemLevelPlaceholder = Text("Level", root.GetTransform());
        row->CoinTextPlaceholder = Text("Price", root.GetTransform());
        row->CoinButton = Button("Coin", root.GetTransform());
        row->ScaleInTransition = root.AddComponent<ScaleInTransition>();
    });
    UiTemplates::Register("TestTab", [](GameObject& root) {
        root.AddComponent<engine::ui::Image>()->SetRaycastTarget(true);
        root.AddComponent<engine::ui::Button>();
        auto* tab = root.AddComponent<TabButtonUI>();
        tab->TabTitle = Text("Title", root.GetTransform());
        tab->TabIconImage = UiObject("Icon", root.GetTransform())->AddComponent<engine::ui::Image>();
    });
    UiTemplates::Register("TestPanel", [](GameObject& root) {
        auto* panel = root.AddComponent<TabPanelUI>();
        panel->m_ProgressBar = Bar("Bar", root.GetTransform());
        panel->m_MinLevelTM = Text("Min", root.GetTransform());
        panel->m_MaxLevelTM = Text("Max", root.GetTransform());
        panel->m_ItemContentParent = UiObject("Items", root.GetTransform());
    });
    UiTemplates::Register("TestItem", [](GameObject& root) {
        auto* item = root.AddComponent<TabPanelItemUI>();
        // The bar and its two level labels hang under one holder, apart from the buttons, so they
        // can be switched together.
        GameObject* holder = UiObject("BarHolder", root.GetTransform());
        item->m_ProgressBar = Bar("Bar", holder->GetTransform());
        item->MinLevelTM = Text("Min", holder->GetTransform());
        item->MaxLevelTM = Text("Max", holder->GetTransform());
        item->CoinButton = Button("Coin", root.GetTransform());
        item->RVButton = Button("RV", root.GetTransform());
        item->AvailableButton = Button("Max", root.GetTransform());
        // Starts switched off, unlike the Coin and RV buttons, so Shown() is false for it until
        // something turns it on.
        item->AvailableButton->GetGameObject()->SetActive(false);
        item->TitleTM = Text("Title", root.GetTransform());
        item->CostTM = Text("Cost", root.GetTransform());
        item->SubTitleTM = Text("Sub", root.GetTransform());
        item->IconImage = UiObject("Icon", root.GetTransform())->AddComponent<engine::ui::Image>();
    });
}

using uitest::LevelStandIn;

// Rules of the keyed upgrades used by the panel and brain suites.
inline std::shared_ptr<UpgradeData> Rules(std::vector<UpgradeData::Config> configs) {
    // The manager is handed this same shared object, not a copy of the rules.
    auto data = std::make_shared<UpgradeData>();
    data->UpgradeConfigs = std::move(configs);
    return data;
}
// Sets the starting cost, the linear rate and the top level; the remaining fields keep the
// defaults of Config.
inline UpgradeData::Config Linear(Upgradable u, int start, int step, int max = 10) {
    UpgradeData::Config c;
    c.Upgradable = u;
    c.StartingCost = start;
    c.GrowthFunction = GrowthFunction::Linear;
    c.LinearRate = step;
    c.MaxUpgradeLevel = max;
    return c;
}

// A session with the default managers, the ads manager (scripted network),
// and an UpgradeManager with the given rules.
class UpgradeTest : public sdktest::SdkTest {
protected:
    void StartKeyed(std::shared_ptr<UpgradeData> rules) {
        auto scripted = std::make_unique<engine::ScriptedAdMediation>();
        // Taken before the move, because the platform owns the network afterwards. The pointer is
        // good for as long as the platform keeps that object.
        network = scripted.get();
        // The network is in place before the root is built, so the ads manager added below starts
        // with it.
        session->platform->SetAds(std::move(scripted));
        RegisterTemplates();
        session->BuildRoot([&](ZimraSDK& root) {
            // The clock reads the member at every call, so a test moves time by assigning to now.
            root.AddManagerOfType<AdsManager>()->SetClock([this] { return now; });
            root.AddManagerOfType<UpgradeManager>()->m_UpgradeData = rules;
        });
        upgrades = Manager<UpgradeManager>();
        currency = Manager<CurrencyManager>();
        canvas = UiObject("Canvas", nullptr)->GetTransform();
        canvas->GetGameObject()->AddComponent<engine::ui::Canvas>();
    }
    template <class T>
    T* Manager() {
        // Looks in the current SDK instance, so a root must have been built, and a pointer from
        // before a restart has to be fetched again.
        return ZimraSDK::Instance()->GetManager<T>();
    }
    void SetCoins(int n) { currency->SetCurrencyCount(Bindings::Currency::Coin, n); }
    int Coins() const { return currency->GetCurrencyCount(Bindings::Currency::Coin); }

    // A fixed starting moment keeps results that depend on time independent of the machine's
    // clock.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    engine::ScriptedAdMediation* network = nullptr;
    UpgradeManager* upgrades = nullptr;
    // Null until StartKeyed() or a derived fixture's own start fills it, as RowTest does.
    // SetCoins() and Coins() use it unchecked.
    CurrencyManager* currency = nullptr;
    engine::Transform* canvas = nullptr;
};

} // namespace upgradetest
