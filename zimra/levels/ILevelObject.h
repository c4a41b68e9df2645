#pragma once
// ILevelObject: a level segment, a component that fills itself with objects
// when a level is built.
#include <memory>

#include "engine/core/Component.h"
#include "zimra/levels/GameConfig.h"

namespace Zimra::Tech {

class ILevelObject : public engine::Component {
public:
    // Authored on the segment's template; chooses the segment's build style.
    std::shared_ptr<const Zimra::Tech::GameConfig> m_GameConfig;
    const Zimra::Tech::GameConfig* GameConfig() const { return m_GameConfig.get(); }

    // Creates the segment's objects; templates are looked up in gameConfig.
    virtual void Build(const Zimra::Tech::GameConfig& gameConfig) {}
    void LoadConfiguration() {}
};

} // namespace Zimra::Tech
