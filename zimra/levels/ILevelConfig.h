#pragma once
// ILevelConfig: a level configuration asset, something that can build a level.
#include <memory>

#include "zimra/levels/AssetRef.h"
#include "zimra/levels/GameConfig.h"

namespace engine {
class Transform;
}

namespace Zimra::Tech {

class IGameController;

class ILevelConfig {
public:
    virtual ~ILevelConfig() = default;

    AssetRef<Zimra::Tech::GameConfig> m_GameConfig;  // authored; builds use the controller's
    const Zimra::Tech::GameConfig* GameConfig() const { return m_GameConfig.Get(); }

    // Builds the level and returns its root.
    virtual engine::Transform* BuildLevel(IGameController& gameController) const = 0;
    void LoadConfiguration() {}
};

} // namespace Zimra::Tech
