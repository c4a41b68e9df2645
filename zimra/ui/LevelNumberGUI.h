#pragma once
// LevelNumberGUI: on its first frame replaces every "#" of its own label's
// text by the current level number; the authored text is the template.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class LevelNumberGUI : public engine::Component {
public:
    void Start() override;

private:
    engine::Ref<engine::ui::Text> m_TMPro;
};

} // namespace Zimra::Tech
