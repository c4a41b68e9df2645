#pragma once
// NameGenDemo: fills a label with ten invented names, each after a line
// break, on its first frame (a look at the name generator; no screen uses it).
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/RandomNameGenerator.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class NameGenDemo : public engine::Component {
public:
    static constexpr int NAMES = 10;

    engine::Ref<engine::ui::Text> m_Text;
    std::shared_ptr<engine::RandomNameGenerator> m_NameGenerator;

    void Start() override;
};

} // namespace Zimra::Tech
