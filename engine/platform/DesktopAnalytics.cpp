/*
 * Each public call builds an AnalyticsEvent and hands it to Send, which logs the JSON and then
 * appends it to the file. Events are recorded whether or not Initialize has run, since the flag is
 * read by IsInitialized alone.
 */
#include "engine/platform/DesktopAnalytics.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

namespace engine {

DesktopAnalytics::DesktopAnalytics(const std::filesystem::path& folder)
    : m_File(folder / FILE_NAME) {}

void DesktopAnalytics::Send(const AnalyticsEvent& event) {
    nlohmann::json line = ToJson(event);
    Log::Info("Analytics: " + DumpJson(line));
    // The log text has to be built before this move, which gives the JSON away.
    m_File.Append(std::move(line));
}

void DesktopAnalytics::Initialize() {
    m_Initialized = true;
    Send(AnalyticsEvent::Initialized());
}

void DesktopAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progressionId) {
    Send(AnalyticsEvent::Progression(status, progressionId));
}

void DesktopAnalytics::AddDesignEvent(std::string_view eventId, std::optional<float> value) {
    Send(AnalyticsEvent::Design(eventId, value));
}

void DesktopAnalytics::SetCustomDimension01(std::string_view dimension) {
    Send(AnalyticsEvent::CustomDimension(dimension));
}

} // namespace engine
