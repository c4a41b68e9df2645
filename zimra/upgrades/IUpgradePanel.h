#pragma once
// IUpgradePanel: a popup of keyed upgrades that the UpgradeManager registers,
// initialises once and opens or closes by its panel type.
#include "engine/core/Component.h"
#include "zimra/upgrades/Upgradable.h"

namespace Zimra::Tech {

class UpgradeManager;

class IUpgradePanel : public engine::Component {
public:
    virtual void Init(UpgradeManager& manager) = 0;
    virtual void OnUpgrade(Upgradable) {}
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;
};

} // namespace Zimra::Tech
