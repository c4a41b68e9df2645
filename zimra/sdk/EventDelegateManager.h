#pragma once
// EventDelegateManager: calls attached to events by name, without code in the
// publisher. `events` lists the configured calls (an event name and the call);
// each activation files them under their event names, and TriggerEvent(name)
// runs the calls filed under that name in list order. EventManager forwards
// every trigger here by the event's name. A call that throws is logged and
// the next one runs (strict mode rethrows).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Zimra::Tech {

class EventDelegateManager : public engine::Component {
public:
    struct ConfiguredCall {
        std::string eventName;
        std::function<void()> call;
    };

    // Authored: the configured calls, in order.
    std::vector<ConfiguredCall> events;

    // Creates the name table unless it exists.
    void Init();
    void OnEnable() override;
    void TriggerEvent(std::string_view eventName);

    // Calls filed under the name.
    size_t CallCount(std::string_view eventName) const;

private:
    std::optional<std::map<std::string, std::vector<ConfiguredCall>, std::less<>>> m_EventDictionary;
};

} // namespace Zimra::Tech
