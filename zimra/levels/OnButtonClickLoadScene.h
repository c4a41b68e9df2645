#pragma once
// OnButtonClickLoadScene: the next-level or retry button of the end screens;
// a click reloads the active scene (the level controller then builds the
// level for the saved number).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Zimra::Tech {

class OnButtonClickLoadScene : public engine::Component {
public:
    // The button on the same object; taken from it on the first frame when not set.
    engine::Ref<engine::ui::Button> m_Button;

    void Start() override;
    void OnDestroy() override;
    void OnClick();

private:
    int m_Handler = 0;
};

} // namespace Zimra::Tech
