#pragma once
// InputField: an editable one-line text. A click focuses it (unless it is
// read-only); typed text arrives through FeedText (the backend forwards its
// text-input events through UiSystem::FeedText), Backspace deletes the last
// character, Return or a press elsewhere ends editing. OnValueChanged fires
// on every change, OnEndEdit once when editing ends; both are immediate.
// Setting the text from code also raises OnValueChanged, unless done with
// SetTextWithoutNotify.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class InputField : public Selectable {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool ReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool on);
    // Most characters (code points) accepted; 0 = no limit.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit < 0 ? 0 : limit; }

    // The label that shows the text, and the graphic shown while it is empty.
    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* g);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Appends typed text while focused (control characters are dropped;
    // '\b' deletes, '\n' and '\r' end editing).
    void FeedText(std::string_view utf8);
    void Backspace();

    Event<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    Event<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(bool notify);
    void UpdateLabel();

    std::string m_Text;
    bool m_ReadOnly = false;
    int m_CharacterLimit = 0;
    bool m_Focused = false;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    Event<const std::string&> m_OnValueChanged;
    Event<const std::string&> m_OnEndEdit;
};

} // namespace engine::ui
