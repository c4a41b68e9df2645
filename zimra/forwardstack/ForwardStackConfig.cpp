/*
 * Reads the catalogue's fields from an asset archive, builds the lookup map from the list and
 * creates the player object. InitItemsList has to run after loading, since GetItemsListDB returns
 * only the map.
 */
#include "zimra/forwardstack/ForwardStackConfig.h"

#include <stdexcept>

#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

void ForwardStackSO::ItemsList::Describe(engine::AssetArchive& a) {
    a.Required("InteractableType", InteractableType);
    a.Required("Prefab", Prefab, {.minCount = 1});
}
void ForwardStackSO::Describe(engine::AssetArchive& a) {
    a.Optional("ItemsListDB", ItemsListDB);
    a.Optional("PlayerObject", PlayerObject);
}

void ForwardStackSO::InitItemsList() {
    // Starting empty lets a repeated call rebuild the map instead of tripping over its own earlier
    // entries.
    m_ItemsListDB = {};
    for (const ItemsList& item : ItemsListDB)
        if (!m_ItemsListDB.emplace(item.InteractableType, item.Prefab).second)
            throw std::invalid_argument("ForwardStackSO: a second entry for " +
                                        std::string(EnumName(item.InteractableType)) + " in ItemsListDB");
}

engine::GameObject* ForwardStackSO::SpawnPlayerObject() const {
    return engine::Prefabs::Instantiate(PlayerObject, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
}

} // namespace Zimra::Tech
