/*
 * Builds the tab buttons and panels of the shop from the configured collections and checks that
 * configuration when it is read. Initialize makes one button and one panel per collection from the
 * builder's templates, then hands both to the collection, which fills in the rows. The refs kept
 * here are what Clean destroys later.
 */
#include "zimra/shop/Inventory.h"

#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

#include "zimra/shop/InventoryBuilder.h"
#include "zimra/shop/InventoryPanelUI.h"
#include "zimra/shop/InventoryTabUI.h"
#include "zimra/ui/UiTemplates.h"

namespace Zimra::Tech {

namespace {

// Throws an error naming the template and the missing component, so a badly made template stops
// the setup here and not at a null pointer further on.
template <class T>
T& Require(engine::GameObject* go, const std::string& templateName, const char* what) {
    T* c = go->GetComponent<T>();
    if (!c) throw std::runtime_error("Inventory: the template \"" + templateName + "\" has no " + what);
    return *c;
}

// The rows go into the first element that sizes itself to its content.
engine::Transform* RowParent(engine::GameObject* panel) {
    // The panel's own fitter is passed over here and used only when no other element has one, so
    // rows land in the inner content where there is one.
    for (auto* fitter : panel->GetComponentsInChildren<engine::ui::ContentSizeFitter>(true))
        if (fitter->GetGameObject() != panel) return fitter->GetTransform();
    if (auto* own = panel->GetComponent<engine::ui::ContentSizeFitter>()) return own->GetTransform();
    return panel->GetTransform();
}

} // namespace

void Inventory::Initialize(InventoryBuilder& builder) {
    // Starting from empty lists keeps the indexes in step: entry i of both lists belongs to
    // collection i, which the builder relies on when it pairs the first tab with the first panel.
    m_Panels.clear();
    m_TabButtons.clear();
    for (InventoryCollection& collection : m_InventoryCollections) {
        engine::GameObject* tabGo = UiTemplates::Instantiate(builder.TabButtonPrefab(), builder.TabButtonParent());
        auto& tab = Require<InventoryTabUI>(tabGo, builder.TabButtonPrefab(), "InventoryTabUI");
        m_TabButtons.emplace_back(&tab);
        engine::GameObject* panelGo = UiTemplates::Instantiate(builder.TabPanelPrefab(), builder.TabPanelParent());
        auto& panel = Require<InventoryPanelUI>(panelGo, builder.TabPanelPrefab(), "InventoryPanelUI");
        collection.Initialize(tab, panel, builder, RowParent(panelGo));
        m_Panels.emplace_back(panelGo);
    }
}

void Inventory::Clean() {
    // A ref may be empty by now, so each is tested first. Clearing both lists at the end makes a
    // second call do nothing.
    for (auto& panel : m_Panels)
        if (panel) engine::DestroyImmediate(panel.Get());
    for (auto& tab : m_TabButtons)
        if (tab) engine::DestroyImmediate(tab->GetGameObject());
    m_Panels.clear();
    m_TabButtons.clear();
}

// Copies the configuration only. The copy starts without panels or tab buttons, so its Clean
// cannot destroy what another Inventory built, and owned flags set on its items leave the source
// unchanged.
std::shared_ptr<Inventory> Inventory::Copy() const {
    auto copy = std::make_shared<Inventory>();
    copy->m_CurrencyImage = m_CurrencyImage;
    copy->m_InventoryCollections = m_InventoryCollections;
    return copy;
}

void Inventory::Describe(engine::AssetArchive& a) {
    a.Optional("m_CurrencyImage", m_CurrencyImage);
    a.Required("m_InventoryCollections", m_InventoryCollections, {.minCount = 1});
    if (a.IsReading()) {
        // One set spans all collections, so an id repeated in another tab is refused too. If the
        // first item of collection 0 and the third of collection 1 share an id, the failure names
        // m_InventoryCollections[1].InventoryItems[2].ItemId, the later one.
        std::set<std::string> ids;
        for (size_t c = 0; c < m_InventoryCollections.size(); ++c)
            for (size_t i = 0; i < m_InventoryCollections[c].InventoryItems.size(); ++i)
                if (!ids.insert(m_InventoryCollections[c].InventoryItems[i].ItemId).second)
                    a.Fail("m_InventoryCollections[" + std::to_string(c) + "].InventoryItems[" + std::to_string(i) +
                               "].ItemId",
                           "the id \"" + m_InventoryCollections[c].InventoryItems[i].ItemId + "\" is used twice");
    }
}

} // namespace Zimra::Tech
