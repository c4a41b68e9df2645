#pragma once
// Desktop social SDK: every call becomes one JSON line in "social.jsonl" and
// one log line "Social: <json>". Init completes at the next Update.
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/SocialSdk.h"

#include <filesystem>

namespace engine {

class DesktopSocialSdk final : public ISocialSdk {
public:
    static constexpr std::string_view FILE_NAME = "social.jsonl";

    explicit DesktopSocialSdk(const std::filesystem::path& folder);

    void Init(InitCallback onInitComplete, GameHiddenCallback onGameHidden) override;
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override;
    void Update() override;

private:
    void Send(const SocialEvent& event);

    JsonLinesFile m_File;
    bool m_Initialized = false;
    bool m_InitPending = false;
    InitCallback m_OnInitComplete;
    GameHiddenCallback m_OnGameHidden;
};

} // namespace engine
