#pragma once
// PoolCollection: a component holding authored pool definitions; it makes the
// pools under its own object (at Awake, or at the first Pools() call, which
// may come earlier from a manager's initialisation) and removes them when it
// is destroyed. Pools live as long as this object; keep it persistent for
// pools that outlast scene loads.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolSettings.h"

namespace engine {

class PoolCollection : public Component {
public:
    // Authored; read when the pools are made.
    std::vector<PoolSettings> pools;

    // The live pools made from `pools`, in their order (made on the first call).
    std::vector<Pool*> Pools();
    Pool* FindPool(std::string_view name);

    void Awake() override;
    void OnDestroy() override;

private:
    void Make();

    bool m_Made = false;
    std::vector<std::weak_ptr<Pool>> m_Pools;
};

} // namespace engine
