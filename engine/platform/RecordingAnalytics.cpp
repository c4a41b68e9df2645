/*
 * Turns each analytics call into an AnalyticsEvent appended to one list, so a test can compare the
 * whole sequence. Events are kept whether or not Initialize came first, and a repeated Initialize
 * is recorded again.
 */
#include "engine/platform/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::Initialize() {
    m_Initialized = true;
    m_Events.push_back(AnalyticsEvent::Initialized());
}

void RecordingAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progressionId) {
    m_Events.push_back(AnalyticsEvent::Progression(status, progressionId));
}

void RecordingAnalytics::AddDesignEvent(std::string_view eventId, std::optional<float> value) {
    m_Events.push_back(AnalyticsEvent::Design(eventId, value));
}

void RecordingAnalytics::SetCustomDimension01(std::string_view dimension) {
    m_Events.push_back(AnalyticsEvent::CustomDimension(dimension));
}

} // namespace engine
