#pragma once
// ZoningBarManager: a HUD strip of the band of levels ("worlds") the player
// is in, built from a template at Init: one element per level of the band,
// levels before the current one Active, the current one Highlighted, later
// ones Inactive; the icons at both ends show this band and the next (cycling
// through m_IconSprites).
//
// The level is m_OverrideCurrentLevelNumber when set (not -1), else the
// current controller's level number (ZimraSDK's Controller), else 1; a band
// is levels first..first + size - 1 with first = level - (level - 1) mod size.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "zimra/idlearcade/zoning/IZoningElement.h"
#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class ZoningBarManager : public engine::Component, public IZimraManager {
public:
    static constexpr int NO_OVERRIDE = -1;

    std::string ZoningElementPrefab;  // a UI template carrying an IZoningElement
    engine::Ref<engine::Transform> m_ZoningElementParent;
    int m_ZoningBandCount = 5;
    std::vector<engine::Sprite> m_IconSprites;
    engine::Ref<engine::ui::Image> m_FromZoningIconUI, m_ToZoningIconUI;
    int m_OverrideCurrentLevelNumber = NO_OVERRIDE;

    void Init() override;

    const std::vector<engine::Ref<IZoningElement>>& Elements() const { return m_ZoningElements; }
    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }
    // The 1-based icon numbers shown at the ends (0 without icons).
    int FromIconNumber() const { return m_FromIcon; }
    int ToIconNumber() const { return m_ToIcon; }

private:
    std::vector<engine::Ref<IZoningElement>> m_ZoningElements;
    int m_CurrentLevelNumber = 0;
    int m_FromIcon = 0, m_ToIcon = 0;
};

// The position of a level in its band (0-based) and the band's first level.
int BandPosition(int levelNumber, int bandSize);

} // namespace Zimra::Tech
