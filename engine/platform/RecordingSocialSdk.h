#pragma once
// Social SDK for tests: keeps every call; the test decides when and how the
// init completes and when the game is hidden or shown.
#include "engine/platform/SocialSdk.h"

#include <vector>

namespace engine {

class RecordingSocialSdk final : public ISocialSdk {
public:
    void Init(InitCallback onInitComplete, GameHiddenCallback onGameHidden) override;
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override;
    void Update() override {}

    // Runs the init-complete callback, the SDK then reporting `succeeded`.
    void CompleteInit(bool succeeded);
    // Runs the game-hidden callback.
    void SetGameShown(bool shown);

    const std::vector<SocialEvent>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    bool m_Initialized = false;
    InitCallback m_OnInitComplete;
    GameHiddenCallback m_OnGameHidden;
    std::vector<SocialEvent> m_Events;
};

} // namespace engine
