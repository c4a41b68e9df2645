#pragma once
// CharacterAnimator: the animation parameters of an idle-arcade character
// (the engine has no skeletal animation): float values and triggers by
// name. A character's look reads them (CharacterBob in the game), tests
// read them back.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Zimra::Tech {

class CharacterAnimator : public engine::Component {
public:
    void SetFloat(std::string_view name, float value) { m_Floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const {
        auto it = m_Floats.find(name);
        return it == m_Floats.end() ? 0.0f : it->second;
    }
    void SetTrigger(std::string_view name) { ++m_Triggers[std::string(name)]; }
    // How many times a trigger was fired.
    int TriggerCount(std::string_view name) const {
        auto it = m_Triggers.find(name);
        return it == m_Triggers.end() ? 0 : it->second;
    }

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, int, std::less<>> m_Triggers;
};

} // namespace Zimra::Tech
