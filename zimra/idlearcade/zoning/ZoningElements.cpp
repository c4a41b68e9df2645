/*
 * Switches the look of a single bar element by turning its inactive, active and highlight objects
 * on or off, with a looping scale pulse on the current level. ZoningElement makes its pulse anew
 * on each Highlight; TenStepZoningElement builds one in Init and only plays it in Highlight, so
 * Init must come first.
 */
#include "zimra/idlearcade/zoning/IZoningElement.h"

#include <string>

#include "engine/tween/Sequence.h"

namespace Zimra::Tech {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
} // namespace

void ZoningElement::Init(int levelNumber) {
    if (m_ShouldDisplayLevelNumber && m_LevelNumber) m_LevelNumber->SetText(std::to_string(levelNumber));
}

void ZoningElement::Show(bool inactive, bool active, bool highlight) {
    SetActive(m_Inactive, inactive);
    SetActive(m_Active, active);
    SetActive(m_Highlight, highlight);
}

void ZoningElement::Highlight() {
    Show(true, false, true);
    // Ends the earlier pulse before its handle is overwritten, so that two endless tweens don't
    // work on one scale.
    m_Pulse.Kill();
    m_Pulse = engine::Tween::Scale(GetTransform(), GetTransform()->LocalScale() * 1.1f, 0.5f)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

void TenStepZoningElement::Init(int) {
    // A later Init reuses the live sequence instead of stacking another.
    if (!m_TweenSequence.IsActive()) {
        engine::Sequence pulse = engine::Sequence::Create();
        pulse.Append(engine::Tween::Scale(GetTransform(), GetTransform()->LocalScale() * 1.1f, 0.3f).SetEase(engine::Ease::Flash))
            .Append(engine::Tween::Scale(GetTransform(), engine::Vector3(1), 0.3f).SetEase(engine::Ease::Flash));
        pulse.SetLoops(-1);
        m_TweenSequence = pulse;
    }
    // Pausing comes before the reset, so the pulse can't move the scale off 1 again until
    // Highlight plays it.
    if (m_TweenSequence.IsPlaying()) m_TweenSequence.Pause();
    GetTransform()->SetLocalScale(engine::Vector3(1));
}

void TenStepZoningElement::Inactive() {
    SetActive(m_Inactive, true);
    SetActive(m_Active, false);
    SetActive(m_Highlight, false);
}

void TenStepZoningElement::Active() {
    SetActive(m_Inactive, true);
    SetActive(m_Active, true);
    SetActive(m_Highlight, false);
}

void TenStepZoningElement::Highlight() {
    m_TweenSequence.Play();
    SetActive(m_Highlight, true);
}

} // namespace Zimra::Tech
