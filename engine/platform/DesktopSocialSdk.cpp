/*
 * Calls are turned into SocialEvents that Send logs and appends to the file. Init stores the
 * callbacks and marks itself pending; the next Update sets the initialized state and runs the
 * completion callback, so the callback never runs inside Init.
 */
#include "engine/platform/DesktopSocialSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonFile.h"

namespace engine {

DesktopSocialSdk::DesktopSocialSdk(const std::filesystem::path& folder)
    : m_File(folder / FILE_NAME) {}

void DesktopSocialSdk::Send(const SocialEvent& event) {
    nlohmann::json line = ToJson(event);
    Log::Info("Social: " + DumpJson(line));
    m_File.Append(std::move(line));
}

void DesktopSocialSdk::Init(InitCallback onInitComplete, GameHiddenCallback onGameHidden) {
    m_OnInitComplete = std::move(onInitComplete);
    m_OnGameHidden = std::move(onGameHidden);
    m_InitPending = true;
    Send(SocialEvent::Of(SocialEvent::Kind::Init));
}

void DesktopSocialSdk::ActivateApp() { Send(SocialEvent::Of(SocialEvent::Kind::ActivateApp)); }

void DesktopSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                   const AppEventParameters& parameters) {
    Send(SocialEvent::AppEventOf(name, valueToSum, parameters));
}

void DesktopSocialSdk::Update() {
    if (!m_InitPending) return;
    // Cleared before the callback runs: an Init made inside the callback sets it again, and that
    // second Init completes at the following Update instead of being lost.
    m_InitPending = false;
    m_Initialized = true;
    // A copy: the callback may call Init again.
    InitCallback callback = m_OnInitComplete;
    if (callback) callback();
}

} // namespace engine
