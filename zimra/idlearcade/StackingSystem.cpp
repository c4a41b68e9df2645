/*
 * Keeps carried items in an ordered set and places them one above another over a base transform.
 * AddItem sends an item to the height given by the current count, and RemoveItemOfType closes the
 * gap through Repack. Both events are raised after the set has changed, so listeners see the new
 * count.
 */
#include "zimra/idlearcade/StackingSystem.h"

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"

namespace Zimra::Tech {

void StackingSystem::Settings::Describe(engine::AssetArchive& a) {
    a.Optional("m_ItemLocalRotation", m_ItemLocalRotation);
    a.Optional("m_ItemSpacing", m_ItemSpacing, {.min = 0});
    a.Optional("m_MaxAllowedItems", m_MaxAllowedItems, {.min = 0});
}

// Items already carried stay where they are; new values apply from the next add or repack.
void StackingSystem::Configure(const Settings& settings) {
    m_ItemLocalRotation = settings.m_ItemLocalRotation;
    m_ItemSpacing = settings.m_ItemSpacing;
    m_MaxAllowedItems = settings.m_MaxAllowedItems;
}

void StackingSystem::Awake() { m_ItemsInStack.clear(); }

engine::Transform* StackingSystem::Origin() const {
    return m_StackOriginTransform ? m_StackOriginTransform.Get() : GetTransform();
}

bool StackingSystem::AddItem(Item* item) {
    // The null test comes first because the set's comparison dereferences the item.
    if (!item || IsStackFull() || m_ItemsInStack.contains(item)) return false;
    // Taken before the insert: with two items and a spacing of 0.5 the third goes to height 1.
    float height = float(Count()) * m_ItemSpacing;
    item->LocalMoveTo({0, height, 0}, m_ItemLocalRotation, Origin());
    m_ItemsInStack.insert(item);
    if (Count() == 1) OnFirstItemAddedToStack.Invoke();
    return true;
}

Item* StackingSystem::RemoveItemOfType(Item::Type itemType) {
    for (auto it = m_ItemsInStack.begin(); it != m_ItemsInStack.end(); ++it) {
        Item* item = *it;
        if (item->ItemType() != itemType) continue;
        // Erasing invalidates the iterator, so the function returns from this pass without
        // advancing it.
        m_ItemsInStack.erase(it);
        if (m_ItemsInStack.empty()) OnStackEmpty.Invoke();
        else Repack();
        return item;
    }
    return nullptr;
}

void StackingSystem::Repack() {
    int j = 0;
    for (Item* item : m_ItemsInStack) item->GetTransform()->SetLocalPosition({0, float(j++) * m_ItemSpacing, 0});
}

int StackingSystem::CountOfType(Item::Type itemType) const {
    int n = 0;
    for (const Item* item : m_ItemsInStack) n += item->ItemType() == itemType;
    return n;
}

std::vector<Item*> StackingSystem::Items() const { return {m_ItemsInStack.begin(), m_ItemsInStack.end()}; }

} // namespace Zimra::Tech
