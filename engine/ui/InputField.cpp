/*
 * Keeps an edited string and its label in step, and raises events as the string changes or editing
 * ends. Activation sets the focus flag and registers the field with UiSystem; FeedText and
 * Backspace work only while that flag is set. Deselecting, disabling, read-only mode and a line
 * break all end in DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are not counted, so a two-byte
    // character counts once.
    for (unsigned char c : s)
        if ((c >> 6) != 2) ++n;
    return n;
}
} // namespace

void InputField::SetText(std::string text) {
    // Equal text raises no event, so a listener that writes the same value back does not loop.
    if (text == m_Text) return;
    m_Text = std::move(text);
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    m_Text = std::move(text);
    Changed(false);
}

void InputField::SetReadOnly(bool on) {
    m_ReadOnly = on;
    if (on) DeactivateInputField();
}

void InputField::SetTextComponent(Text* t) {
    m_TextComponent = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_Placeholder = g;
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (m_Focused || m_ReadOnly || !IsInteractable()) return;
    // Set before the calls into UiSystem, so a nested activation returns at once.
    m_Focused = true;
    UiSystem& ui = UiSystem::Get();
    ui.SetSelected(this);
    ui.SetFocusedInputField(this);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared first, so a nested call, for instance from a listener, cannot raise OnEndEdit twice
    // for one edit.
    m_Focused = false;
    // Gives up the focus only if this field still holds it; another field may have taken over.
    if (UiSystem* ui = UiSystem::Find(); ui && ui->FocusedInputField() == this) ui->SetFocusedInputField(nullptr);
    UpdateLabel();
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::FeedText(std::string_view utf8) {
    if (!m_Focused) return;
    // Compared at the end so that one call raises at most one change event; "a" followed by '\b'
    // raises none.
    std::string before = m_Text;
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == '\b') {
            PopLastCodepoint(m_Text);
            continue;
        }
        if (c == '\n' || c == '\r') {
            // The change is reported before the end of editing, and the bytes after the line break
            // are dropped.
            if (m_Text != before) Changed(true);
            DeactivateInputField();
            return;
        }
        if (c < 0x20 || c == 0x7F) continue;
        // Whole code points only, within the limit.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut off at the end of the input must not push the index past it.
        len = std::min(len, utf8.size() - i);
        if (m_CharacterLimit == 0 || CodepointCount(m_Text) < size_t(m_CharacterLimit))
            m_Text.append(utf8.substr(i, len));
        // Skips the whole character even when the limit refused it, so its remaining bytes are not
        // read as new characters.
        i += len - 1;
    }
    if (m_Text != before) Changed(true);
}

void InputField::Backspace() {
    if (!m_Focused || m_Text.empty()) return;
    PopLastCodepoint(m_Text);
    Changed(true);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Changed(bool notify) {
    // The label is refreshed first, so listeners find it up to date.
    UpdateLabel();
    if (notify) m_OnValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel() {
    // The caret exists in the label only and never enters m_Text.
    if (Text* t = m_TextComponent.Get()) t->SetText(m_Focused ? m_Text + "|" : m_Text);
    if (Graphic* p = m_Placeholder.Get()) p->SetEnabled(m_Text.empty() && !m_Focused);
}

} // namespace engine::ui
