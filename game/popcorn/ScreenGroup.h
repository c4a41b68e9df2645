#pragma once
// ScreenGroup: what one canvas screen of the level shows, as one group: its
// panel and any world object that belongs to the screen (the success
// screen's popcorn burst). The UI manager files the group for its screen;
// when the screen is shown the group's objects are activated in order, and
// when it is left they are deactivated, both through EnableDisableBatch.
// Members should be built inactive: each wakes when its screen first shows.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "zimra/sdk/IUIObject.h"

namespace Popcorn {

class ScreenGroup : public Zimra::Tech::IUIObject {
public:
    std::vector<engine::Ref<engine::GameObject>> m_Group;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Popcorn
