#pragma once
// The analytics service: progression start/complete/fail with an id such as
// "Level-3", design events with an optional value, and custom dimension 01.
// Backends: DesktopAnalytics (JSON lines file + log), RecordingAnalytics
// (tests). Calls never throw for a failed send.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

std::string_view ToString(ProgressionStatus status);

struct AnalyticsEvent {
    enum class Kind { Initialize, Progression, Design, CustomDimension01 };
    Kind kind = Kind::Initialize;
    ProgressionStatus status = ProgressionStatus::Start; // Progression only
    std::string id;                                      // progression id, design event or dimension
    std::optional<float> value;                          // Design only

    static AnalyticsEvent Initialized() { return AnalyticsEvent{}; }
    static AnalyticsEvent Progression(ProgressionStatus status, std::string_view id);
    static AnalyticsEvent Design(std::string_view id, std::optional<float> value);
    static AnalyticsEvent CustomDimension(std::string_view dimension);

    bool operator==(const AnalyticsEvent&) const = default;
};

// {"kind": "progression", "status": "complete", "id": "Level-3"} and so on.
nlohmann::json ToJson(const AnalyticsEvent& event);

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progressionId) = 0;
    virtual void AddDesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) = 0;
    virtual void SetCustomDimension01(std::string_view dimension) = 0;
};

} // namespace engine
