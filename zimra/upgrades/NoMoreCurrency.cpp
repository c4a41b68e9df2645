/*
 * Plays the message once per activation and lets the sequence's last step switch the object off,
 * which brings OnDisable and its clean-up. OnEnable records the text's height and OnDisable puts
 * it back, so repeated messages do not climb higher each time.
 */
#include "zimra/upgrades/NoMoreCurrency.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Zimra::Tech {

void NoMoreCurrency::OnEnable() {
    engine::ui::Text* text = m_Text.Get();
    if (!text) return;
    engine::Transform* t = text->GetTransform();
    m_InitialYPos = t->Position().y;
    text->GetGameObject()->SetActive(true);
    text->SetAlpha(0.0f);
    engine::Ref<engine::ui::Text> label = text;
    auto alpha = [label] { return label ? label->GetColor() : engine::Color(); };
    auto setAlpha = [label](const engine::Color& c) {
        if (label) label->SetColor(c);
    };
    engine::Ref<NoMoreCurrency> self = this;
    m_Sequence = engine::Sequence::Create();
    // Join starts the rise together with the fade-in, so this step lasts 1 s and the fade-out runs
    // from 1.0 s to 1.1 s.
    m_Sequence.Append(engine::Tween::Fade(alpha, setAlpha, 1.0f, 0.1f).SetTarget(text))
        .Join(engine::Tween::MoveY(t, m_InitialYPos + RISE, 1.0f))
        .Append(engine::Tween::Fade(alpha, setAlpha, 0.0f, 0.1f).SetTarget(text))
        .AppendCallback([self] {
            if (self) self->GetGameObject()->SetActive(false);
        });
}

void NoMoreCurrency::OnDisable() {
    // Killed before the text is moved back, so that a message cut short cannot go on moving it.
    m_Sequence.Kill();
    engine::ui::Text* text = m_Text.Get();
    if (!text) return;
    engine::Transform* t = text->GetTransform();
    const engine::Vector3 at = t->Position();
    t->SetPosition({GetTransform()->Position().x, m_InitialYPos, at.z});
}

} // namespace Zimra::Tech
