/*
 * Computes a grid of slots, then fills and empties it with items. Configure copies the settings
 * and caches the slots, which has to happen before AddItem can accept anything, since a pile
 * without slots counts as full. AddItem advances m_CurrentStashIndex at once, while the list of
 * visible items grows only from the move's completion callback. RemoveItemFromStock works from
 * that list and lowers the index again.
 */
#include "zimra/idlearcade/ProceduralStockSystem.h"

#include <algorithm>

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

void ProceduralStockSystem::Settings::Describe(engine::AssetArchive& a) {
    a.Optional("rows", rows, {.min = 0});
    a.Optional("rowSpacing", rowSpacing);
    a.Optional("cols", cols, {.min = 0});
    a.Optional("colSpacing", colSpacing);
    a.Optional("height", height, {.min = 0});
    a.Optional("heightSpacing", heightSpacing);
    a.Optional("m_RandomizeRotation", m_RandomizeRotation);
    a.Optional("m_YRotationMinMax", m_YRotationMinMax);
}

void ProceduralStockSystem::Configure(const Settings& s, engine::RandomSource& random) {
    rows = s.rows;
    rowSpacing = s.rowSpacing;
    cols = s.cols;
    colSpacing = s.colSpacing;
    height = s.height;
    heightSpacing = s.heightSpacing;
    m_RandomizeRotation = s.m_RandomizeRotation;
    m_YRotationMinMax = s.m_YRotationMinMax;
    CacheStashPositions(random);
}

// Only the contents are reset; the cached slots stay, as they come from Configure.
void ProceduralStockSystem::Awake() {
    m_VisibleMoneyBillStash.clear();
    m_CurrentStashIndex = 0;
}

void ProceduralStockSystem::CacheStashPositions(engine::RandomSource& random) {
    m_StockPositions.clear();
    // The clamp keeps a negative product from turning into a huge size_t.
    m_StockPositions.reserve(size_t(std::max(0, rows * cols * height)));
    for (int level = 0; level < height; ++level) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Integer halving: 3 columns give -1, 0, 1 and 4 columns give -2, -1, 0, 1.
                int m = c - cols / 2;
                int o = r - rows / 2;
                PosRot slot;
                slot.LocalPos = {float(o) * rowSpacing, float(level) * heightSpacing, float(m) * colSpacing};
                // Without this flag nothing is drawn from the random source and the slot keeps the
                // identity rotation.
                if (m_RandomizeRotation)
                    slot.LocalRot = engine::EulerToQuaternion(
                        {0, random.Range(m_YRotationMinMax.x, m_YRotationMinMax.y), 0});
                m_StockPositions.push_back(slot);
            }
        }
    }
}

void ProceduralStockSystem::TestBuildStash(std::string_view templateName) {
    engine::Transform* self = GetTransform();
    for (const PosRot& slot : m_StockPositions) {
        engine::GameObject* copy = engine::Prefabs::Instantiate(templateName, self);
        copy->GetTransform()->SetPosition(self->TransformPoint(slot.LocalPos));
        copy->GetTransform()->SetLocalRotation(slot.LocalRot);
    }
}

bool ProceduralStockSystem::AddItem(Item* item) {
    if (!item || IsStockFull()) return false;
    const PosRot& slot = m_StockPositions[size_t(m_CurrentStashIndex++)];
    // The callback runs after this call has returned, so it holds Refs and tests both on arrival
    // instead of relying on raw pointers.
    engine::Ref<ProceduralStockSystem> self(this);
    engine::Ref<Item> arriving(item);
    item->LocalMoveTo(slot.LocalPos, engine::QuaternionToEuler(slot.LocalRot), GetTransform(), [self, arriving] {
        if (self && arriving) self->m_VisibleMoneyBillStash.push_back(arriving);
    });
    return true;
}

Item* ProceduralStockSystem::RemoveItemFromStock() {
    // The newest arrival is at the back; entries whose item no longer exists are dropped until a
    // live one turns up.
    while (!m_VisibleMoneyBillStash.empty()) {
        Item* item = m_VisibleMoneyBillStash.back().Get();
        m_VisibleMoneyBillStash.pop_back();
        if (!item) continue;
        m_CurrentStashIndex = std::max(0, m_CurrentStashIndex - 1);
        return item;
    }
    return nullptr;
}

} // namespace Zimra::Tech
