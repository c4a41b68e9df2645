/*
 * Records the calls made to the SDK and holds the two callbacks from Init until the test fires
 * them. Running a callback adds no event of its own.
 */
#include "engine/platform/RecordingSocialSdk.h"

namespace engine {

void RecordingSocialSdk::Init(InitCallback onInitComplete, GameHiddenCallback onGameHidden) {
    m_OnInitComplete = std::move(onInitComplete);
    m_OnGameHidden = std::move(onGameHidden);
    m_Events.push_back(SocialEvent::Of(SocialEvent::Kind::Init));
}

void RecordingSocialSdk::ActivateApp() { m_Events.push_back(SocialEvent::Of(SocialEvent::Kind::ActivateApp)); }

void RecordingSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const AppEventParameters& parameters) {
    m_Events.push_back(SocialEvent::AppEventOf(name, valueToSum, parameters));
}

void RecordingSocialSdk::CompleteInit(bool succeeded) {
    // Set before the callback runs, so that the callback already sees the result in IsInitialized.
    // It runs after a failure too.
    m_Initialized = succeeded;
    // Called through a copy, so a callback that calls Init again does not replace the function
    // being run.
    InitCallback callback = m_OnInitComplete;
    if (callback) callback();
}

void RecordingSocialSdk::SetGameShown(bool shown) {
    GameHiddenCallback callback = m_OnGameHidden;
    if (callback) callback(shown);
}

} // namespace engine
