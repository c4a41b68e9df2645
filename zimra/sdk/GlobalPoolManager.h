#pragma once
// GlobalPoolManager: pooled objects by pool name ("Corn1" kernels,
// "MoneyBill", "IACustomer", ...), from the pool collection on its own
// object. The pools live under the SDK root, so they survive scene loads; an
// object handed out is placed under this manager until the caller moves it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolCollection.h"

#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class GlobalPoolManager : public engine::Component, public IZimraManager {
public:
    // Its pools live on the same object.
    static void AddRequiredComponents(engine::GameObject& go) {
        if (!go.GetComponent<engine::PoolCollection>()) go.AddComponent<engine::PoolCollection>();
    }

    // Maps the collection's pools by name (a later pool of a name wins);
    // std::runtime_error without a pool collection on the object.
    void Init() override;

    // An active object of the named pool under this manager; null (logged by
    // the pool) when the pool can give none. An unknown pool name throws
    // std::out_of_range.
    engine::GameObject* GetItemFromPool(std::string_view poolName);
    // The same, placed at a world position before it wakes.
    engine::GameObject* GetItemFromPool(std::string_view poolName, const engine::Vector3& worldPosition);
    // Back to the named pool, which deactivates it for reuse.
    void ReturnItemToPool(std::string_view poolName, engine::GameObject* item);

    bool HasPool(std::string_view poolName) const;

private:
    engine::Pool& PoolNamed(std::string_view poolName) const;

    engine::PoolCollection* m_PoolsComp = nullptr;
    std::map<std::string, std::weak_ptr<engine::Pool>, std::less<>> m_PoolDict;
};

} // namespace Zimra::Tech
