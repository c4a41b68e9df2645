#pragma once
// The social-network SDK: initialise (with an init-complete callback and a
// game-hidden callback), is-initialised, activate app, and app events with
// parameters, e.g. "fb_mobile_level_achieved" with {"Level": "Level-3",
// "Success": 1}. Parameter values keep their type: an int stays an integer.
//
// Callbacks are delivered on the main thread from Update (PlatformServices
// calls it once a frame), never from inside Init.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using AppEventValue = std::variant<std::string, int, double>;
using AppEventParameters = std::map<std::string, AppEventValue, std::less<>>;

struct SocialEvent {
    enum class Kind { Init, ActivateApp, AppEvent };
    Kind kind = Kind::Init;
    std::string name;                  // AppEvent only
    std::optional<float> valueToSum;   // AppEvent only
    AppEventParameters parameters;     // AppEvent only

    static SocialEvent Of(Kind kind) {
        SocialEvent event;
        event.kind = kind;
        return event;
    }
    static SocialEvent AppEventOf(std::string_view name, std::optional<float> valueToSum,
                                  AppEventParameters parameters) {
        SocialEvent event;
        event.kind = Kind::AppEvent;
        event.name = name;
        event.valueToSum = valueToSum;
        event.parameters = std::move(parameters);
        return event;
    }

    bool operator==(const SocialEvent&) const = default;
};

nlohmann::json ToJson(const SocialEvent& event);

class ISocialSdk {
public:
    using InitCallback = std::function<void()>;
    using GameHiddenCallback = std::function<void(bool isGameShown)>;

    virtual ~ISocialSdk() = default;

    virtual void Init(InitCallback onInitComplete, GameHiddenCallback onGameHidden) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AppEventParameters& parameters) = 0;
    virtual void Update() = 0;
};

} // namespace engine
