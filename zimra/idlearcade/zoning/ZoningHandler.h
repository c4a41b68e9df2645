#pragma once
// ZoningHandler: drives a designer-placed row of zoning elements for the
// current band and grows the fill image from the previous element to the
// current one. On activation the elements are numbered from the band's first
// level; earlier ones Active, later ones Inactive, the current one Inactive
// until the fill reaches it, then Highlighted.
//
// The fill stop of band position p is p / (band - 1) (0 and 1 at the ends,
// whatever the band's length), and the fill starts one element short of it.
// It moves at m_ProgressBarSpeed per second.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "zimra/idlearcade/zoning/IZoningElement.h"

namespace Zimra::Tech {

class ZoningHandler : public engine::Component {
public:
    std::vector<engine::Ref<IZoningElement>> m_ZoningElements;
    int m_ZoningBand = 5;
    engine::Ref<engine::ui::Image> m_ProgressionImage;
    engine::Ref<IZoningCustomHandler> m_ZoningCustomHandler;  // optional
    float m_ProgressBarSpeed = 0.3f;
    // The level shown; unset (0) reads the controller's level on activation.
    int m_LevelOverride = 0;

    const std::vector<engine::Ref<IZoningElement>>& ZoningElements() const { return m_ZoningElements; }
    float FillAmountTarget() const { return m_FillAmountTarget; }
    bool FillDone() const { return m_FillDone; }
    IZoningElement* NextZoningElement() const { return m_NextZoningElement.Get(); }
    // The fill of one band step: 1 / (band - 1), 1 for a band of one.
    float FillStep() const { return m_ZoningBand > 1 ? 1.0f / float(m_ZoningBand - 1) : 1.0f; }

    void OnEnable() override;
    void Update() override;

private:
    int m_CurrentLevelNumber = 1;
    float m_FillAmountTarget = 0;
    bool m_FillDone = true;
    engine::Ref<IZoningElement> m_NextZoningElement;
};

} // namespace Zimra::Tech
