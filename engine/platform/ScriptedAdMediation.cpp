/*
 * Turns each show request into ad events taken from a script prepared beforehand. Both Show
 * methods go through Request, which records the request and queues the whole script at once;
 * Update then lets the events out one by one, so a test can look at the state between them.
 */
#include "engine/platform/ScriptedAdMediation.h"

namespace engine {

ScriptedAdMediation::Script ScriptedAdMediation::WatchedToEnd() {
    return {AdEvent::Displayed, AdEvent::Rewarded, AdEvent::Closed};
}
ScriptedAdMediation::Script ScriptedAdMediation::RewardAfterClose() {
    return {AdEvent::Displayed, AdEvent::Closed, AdEvent::Rewarded};
}
ScriptedAdMediation::Script ScriptedAdMediation::CloseWithoutReward() {
    return {AdEvent::Displayed, AdEvent::Closed};
}
ScriptedAdMediation::Script ScriptedAdMediation::FailToShow() { return {AdEvent::FailedToShow}; }
ScriptedAdMediation::Script ScriptedAdMediation::Duplicated() {
    return {AdEvent::Displayed, AdEvent::Rewarded, AdEvent::Rewarded, AdEvent::Closed, AdEvent::Closed};
}

void ScriptedAdMediation::ShowInterstitial(std::string_view placement) {
    Request(AdFormat::Interstitial, placement);
}

void ScriptedAdMediation::ShowRewardedVideo(std::string_view placement) {
    Request(AdFormat::RewardedVideo, placement);
}

void ScriptedAdMediation::Request(AdFormat format, std::string_view placement) {
    m_Requests.push_back({format, std::string(placement)});
    // The request is already recorded, so one without a script still appears in Requests().
    if (m_Scripts.empty()) return;
    // Moved out first, because the erase destroys the front element.
    Script script = std::move(m_Scripts.front());
    m_Scripts.erase(m_Scripts.begin());
    for (AdEvent event : script) Enqueue({format, event, std::string(placement)});
}

void ScriptedAdMediation::Update(float) { Deliver(1); }

} // namespace engine
