/*
 * Keeps the chosen index within the options, mirrors it in the caption and builds the popup on
 * demand. Show creates two objects under the canvas root, a transparent blocker and then the list
 * with one button per option, whose click handlers lead back to Hide and SetValue. Hide destroys
 * both, so each opening builds the list afresh from the current options. m_List doubles as the
 * open flag.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

int Dropdown::Clamp(int index) const {
    if (m_Options.empty()) return 0;
    return std::clamp(index, 0, int(m_Options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // A shorter list can move the choice without raising OnValueChanged: with index 5 chosen and 3
    // new options, the value becomes 2.
    m_Value = Clamp(m_Value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // No clamp is needed: growing the list keeps a valid index valid, and the 0 held while it was
    // empty becomes the first option.
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    int v = Clamp(index);
    // Compared after clamping, so an out-of-range index that lands on the current choice raises no
    // event.
    if (v == m_Value) return;
    m_Value = v;
    RefreshShownValue();
    m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    m_Value = Clamp(index);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
    m_Caption = t;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* t = m_Caption.Get()) t->SetText(m_Options.empty() ? std::string() : m_Options[size_t(m_Value)]);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the canvas root, not under this object, so they would stay
    // open if not closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    auto* self = static_cast<RectTransform*>(GetTransform());
    Canvas* canvas = self->GetCanvas();
    if (!canvas) return;
    RectTransform* root = canvas->GetRectTransform();
    // The handlers below sit on objects outside the dropdown's own subtree, so they hold a Ref and
    // check it in case the dropdown has gone.
    Ref<Dropdown> me(this);

    // Behind the list, over everything else: a click outside closes it.
    GameObject* blocker = GameObject::Create<RectTransform>("Blocker", root);
    static_cast<RectTransform*>(blocker->GetTransform())->Stretch();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->OnClick().Add([me] {
        if (Dropdown* d = me.Get()) d->Hide();
    });

    auto corners = self->GetWorldCorners();
    // Converted to the canvas root's space, because the list is placed as a child of the root.
    Vector2 bl = Vector2(root->InverseTransformPoint(corners[0]));
    Vector2 tr = Vector2(root->InverseTransformPoint(corners[2]));
    float width = tr.x - bl.x;
    float content = m_ItemHeight * float(m_Options.size());
    float height = std::min(content, m_MaxListHeight);
    Rect rootRect = root->GetRect();
    bool below = bl.y - height >= rootRect.y;

    GameObject* list = GameObject::Create<RectTransform>("Dropdown List", root);
    auto* lrt = static_cast<RectTransform*>(list->GetTransform());
    lrt->SetPivot({0, 1});
    lrt->SetSizeDelta({width, height});
    lrt->EnsureLayout();
    // The pivot is the list's top left corner. With the root's bottom at -640, a dropdown bottom
    // at -500 and a height of 360, the list would reach -860, so it opens upwards: its top goes
    // one list height above the dropdown's top and its bottom edge meets it.
    lrt->SetLocalPosition({bl.x, below ? bl.y : tr.y + height, 0});
    list->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->SetMovement(MovementType::Clamped);

    GameObject* contentGo = GameObject::Create<RectTransform>("Content", lrt);
    auto* crt = static_cast<RectTransform*>(contentGo->GetTransform());
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    // Full height of all items, even when the list is shorter; the difference is what can be
    // scrolled.
    crt->SetSizeDelta({0, content});
    crt->SetAnchoredPosition({0, 0});
    scroll->SetContent(crt);

    float fontSize = m_Caption ? m_Caption->FontSize() : m_ItemHeight * 0.5f;
    for (size_t i = 0; i < m_Options.size(); ++i) {
        GameObject* item = GameObject::Create<RectTransform>("Item " + std::to_string(i) + ": " + m_Options[i], crt);
        auto* irt = static_cast<RectTransform*>(item->GetTransform());
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, m_ItemHeight});
        // Items hang from the content's top edge: at a height of 60, item 2 sits at -120.
        irt->SetAnchoredPosition({0, -m_ItemHeight * float(i)});
        bool current = int(i) == m_Value;
        item->AddComponent<Image>()->SetColor(current ? Color(0.82f, 0.89f, 1.0f) : Color::White());
        int index = int(i);
        item->AddComponent<Button>()->OnClick().Add([me, index] {
            if (Dropdown* d = me.Get()) {
                // Closing first means OnValueChanged listeners find the dropdown closed, and a
                // Show from one of them does not return early.
                d->Hide();
                d->SetValue(index);
            }
        });
        GameObject* label = GameObject::Create<RectTransform>("Label", irt);
        auto* lbl = static_cast<RectTransform*>(label->GetTransform());
        lbl->SetAnchors({0, 0}, {1, 1});
        lbl->SetSizeDelta({-20, 0});
        lbl->SetAnchoredPosition({0, 0});
        Text* t = label->AddComponent<Text>();
        t->SetText(m_Options[i]);
        t->SetFontSize(fontSize);
        t->SetAlignment(TextAnchor::MiddleLeft);
        t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        t->SetColor({0.15f, 0.15f, 0.15f, 1});
        t->SetRaycastTarget(false);
    }
    // Show the chosen option.
    float scrollY = std::clamp(m_ItemHeight * float(m_Value) - (height - m_ItemHeight) * 0.5f, 0.0f,
                               std::max(0.0f, content - height));
    // Centres the chosen item where the ends allow. With ten items of 60 in a list of 360, value 5
    // gives 300 - 150 = 150, inside the range 0 to 240; value 0 gives -150 and is held at 0.
    crt->SetAnchoredPosition({0, scrollY});

    m_Blocker = blocker;
    m_List = list;
}

void Dropdown::Hide() {
    for (Ref<GameObject>* r : {&m_List, &m_Blocker}) {
        if (GameObject* go = r->Get(); go && !go->IsPendingDestroy()) {
            // Destruction can stay pending for a while, so the object is switched off now to
            // disappear at once.
            go->SetActive(false);
            Destroy(go);
        }
        // Also done for objects already gone or pending, so that IsExpanded turns false in every
        // case.
        r->Reset();
    }
}

} // namespace engine::ui
