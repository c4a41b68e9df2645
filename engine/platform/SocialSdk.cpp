/*
 * Turns a social event into a JSON object whose "kind" field tells which other fields to expect.
 */
#include "engine/platform/SocialSdk.h"

namespace engine {

nlohmann::json ToJson(const SocialEvent& event) {
    nlohmann::json line = nlohmann::json::object();
    switch (event.kind) {
    case SocialEvent::Kind::Init: line["kind"] = "init"; break;
    case SocialEvent::Kind::ActivateApp: line["kind"] = "activate_app"; break;
    case SocialEvent::Kind::AppEvent: {
        line["kind"] = "app_event";
        line["name"] = event.name;
        // Left out when no value was given, which keeps that apart from a value of 0.
        if (event.valueToSum) line["value_to_sum"] = *event.valueToSum;
        // Created as an object so that no parameters gives {} and not null.
        nlohmann::json parameters = nlohmann::json::object();
        for (const auto& [key, value] : event.parameters)
            std::visit([&, &key = key](const auto& v) { parameters[key] = v; }, value);
        line["parameters"] = std::move(parameters);
        break;
    }
    }
    return line;
}

} // namespace engine
