/*
 * Stands in for the analytics backend in tests: calls go into one list, which the test reads back
 * and may empty between steps.
 */
#pragma once
// Analytics for tests: keeps every call in order.
#include "engine/platform/Analytics.h"

#include <vector>

namespace engine {

class RecordingAnalytics final : public IAnalytics {
public:
    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    void AddProgressionEvent(ProgressionStatus status, std::string_view progressionId) override;
    void AddDesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) override;
    void SetCustomDimension01(std::string_view dimension) override;

    const std::vector<AnalyticsEvent>& Events() const { return m_Events; }
    // Forgets the events only; IsInitialized keeps its answer.
    void Clear() { m_Events.clear(); }

private:
    bool m_Initialized = false;
    std::vector<AnalyticsEvent> m_Events;
};

} // namespace engine
