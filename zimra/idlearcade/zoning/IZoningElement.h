#pragma once
// The zoning bar's elements (one per level of a band) and the optional
// custom presentation hook. See ZoningBarManager.h and ZoningHandler.h.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class IZoningElement : public engine::Component {
public:
    virtual void Init(int levelNumber) = 0;
    virtual void Inactive() = 0;   // a later level
    virtual void Highlight() = 0;  // the current level
    virtual void Active() = 0;     // a level done
};

class IZoningCustomHandler : public engine::Component {
public:
    virtual void Init(int currentLevelNumber, IZoningElement* nextZoningElement) = 0;
};

//                 Inactive()        Active()          Highlight()
//   inactive      on                off               on
//   active        off               on                off
//   highlight     off               off               on, then a 1.1x scale pulse
//                                                     (0.5 s, back and forth, for ever)
// Unset objects are skipped; Init shows the level number when asked to.
class ZoningElement : public IZoningElement {
public:
    engine::Ref<engine::GameObject> m_Inactive, m_Active, m_Highlight;
    bool m_ShouldDisplayLevelNumber = true;
    engine::Ref<engine::ui::Text> m_LevelNumber;

    void Init(int levelNumber) override;
    void Inactive() override { Show(true, false, false); }
    void Active() override { Show(false, true, false); }
    void Highlight() override;
    void OnDestroy() override { m_Pulse.Kill(); }

private:
    void Show(bool inactive, bool active, bool highlight);
    engine::Tween m_Pulse;
};

//                 Inactive()   Active()   Highlight()
//   inactive      on           on         unchanged
//   active        off          on         unchanged
//   highlight     off          off        on, and the pulse plays
// The pulse (built on the first Init): 1.1x in 0.3 s, back to 1 in 0.3 s,
// flash easing, looping for ever. Init pauses it and sets the scale to 1.
// The level number is never shown.
class TenStepZoningElement : public IZoningElement {
public:
    engine::Ref<engine::GameObject> m_Inactive, m_Active, m_Highlight;

    void Init(int levelNumber) override;
    void Inactive() override;
    void Active() override;
    void Highlight() override;
    bool PulsePlaying() const { return m_TweenSequence.IsPlaying(); }
    void OnDestroy() override { m_TweenSequence.Kill(); }

private:
    engine::Tween m_TweenSequence;
};

} // namespace Zimra::Tech
