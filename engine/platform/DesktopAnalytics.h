#pragma once
// Desktop analytics: each event becomes one JSON line in "analytics.jsonl"
// and one log line "Analytics: <json>". Nothing leaves the machine.
#include "engine/platform/Analytics.h"
#include "engine/platform/JsonLinesFile.h"

#include <filesystem>

namespace engine {

class DesktopAnalytics final : public IAnalytics {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    explicit DesktopAnalytics(const std::filesystem::path& folder);

    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void AddProgressionEvent(ProgressionStatus status, std::string_view progressionId) override;
    void AddDesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) override;
    void SetCustomDimension01(std::string_view dimension) override;

private:
    void Send(const AnalyticsEvent& event);

    JsonLinesFile m_File;
    bool m_Initialized = false;
};

} // namespace engine
