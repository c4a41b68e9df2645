#pragma once
// Dropdown: a list of text options with one chosen. Its caption label shows
// the chosen option. A click opens the list over the canvas (a full-screen
// blocker behind it closes it again); a click on an option chooses it and
// closes the list. OnValueChanged fires (at once) when the value changes by
// a choice or SetValue, never for SetValueWithoutNotify.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Text;

class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    // Index of the chosen option, clamped to the options (0 when there are none).
    int Value() const { return m_Value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Event<int>& OnValueChanged() { return m_OnValueChanged; }

    Text* CaptionText() const { return m_Caption.Get(); }
    void SetCaptionText(Text* t);
    void RefreshShownValue();

    // The open list.
    void Show();
    void Hide();
    bool IsExpanded() const { return bool(m_List); }
    GameObject* ListObject() const { return m_List.Get(); }
    float ItemHeight() const { return m_ItemHeight; }
    void SetItemHeight(float h) { m_ItemHeight = h > 1 ? h : 1; }
    // Taller lists scroll.
    float MaxListHeight() const { return m_MaxListHeight; }
    void SetMaxListHeight(float h) { m_MaxListHeight = h > 1 ? h : 1; }

    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

private:
    int Clamp(int index) const;

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    Ref<GameObject> m_List, m_Blocker;
    float m_ItemHeight = 60;
    float m_MaxListHeight = 360;
    Event<int> m_OnValueChanged;
};

} // namespace engine::ui
