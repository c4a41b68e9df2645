#pragma once
// StackingSystem: the vertical pile of items a character carries. Items
// become children of the pile's base and slide (LocalMoveTo) to
// (0, i * spacing, 0), i their slot; they count from the moment the move
// starts. The pile is ordered by ItemCompararer (instance number), so after a
// removal the rest are re-packed at once in that order, which need not be
// the order of arrival.
//
//   AddItem           ignored when full; raises OnFirstItemAddedToStack when
//                     the pile goes from empty to one item.
//   RemoveItemOfType  the first item of that kind in pile order, or null
//                     (nothing changes, nothing is raised); raises
//                     OnStackEmpty when the last item leaves. The removed
//                     item keeps its parent: the caller moves it on.
//
// The capacity is a whole number (an asset's fractional value is refused at
// load), and the pile is full at or above it, so it never holds more.
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/Item.h"

namespace engine {
class AssetArchive;
}

namespace Zimra::Tech {

class StackingSystem : public engine::Component {
public:
    // Designer values, as a configuration record.
    struct Settings {
        engine::Vector3 m_ItemLocalRotation{0, 90, 90};  // Euler degrees of every carried item
        float m_ItemSpacing = 1.0f;                      // height between carried items
        int m_MaxAllowedItems = 5;
        void Describe(engine::AssetArchive& a);
    };

    engine::Ref<engine::Transform> m_StackOriginTransform;  // the pile's base (this object's when unset)
    engine::Vector3 m_ItemLocalRotation{0, 90, 90};
    float m_ItemSpacing = 1.0f;
    int m_MaxAllowedItems = 5;

    engine::Event<> OnStackEmpty;
    engine::Event<> OnFirstItemAddedToStack;

    void Configure(const Settings& settings);

    // True when the item was taken.
    bool AddItem(Item* item);
    Item* RemoveItemOfType(Item::Type itemType);

    bool IsStackFull() const { return Count() >= m_MaxAllowedItems; }
    bool IsStackEmpty() const { return m_ItemsInStack.empty(); }
    int Count() const { return int(m_ItemsInStack.size()); }
    // How many of a kind are carried.
    int CountOfType(Item::Type itemType) const;
    // The carried items in pile order.
    std::vector<Item*> Items() const;

    void Awake() override;

private:
    engine::Transform* Origin() const;
    void Repack();

    std::set<Item*, ItemCompararer> m_ItemsInStack;
};

} // namespace Zimra::Tech
