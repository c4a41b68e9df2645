/*
 * Runs one placeholder ad at a time on a countdown and reports its course through the event queue.
 * Show starts the ad; Finish ends it, reached from Update when the time runs out or from Close.
 * Events are only queued there, and Update delivers them.
 */
#include "engine/platform/SimulatedAdMediation.h"

#include "engine/core/Log.h"

namespace engine {

SimulatedAdMediation::SimulatedAdMediation(SimulatedAdSettings settings) : m_Settings(settings) {}

void SimulatedAdMediation::ShowInterstitial(std::string_view placement) {
    Show(AdFormat::Interstitial, placement);
}

void SimulatedAdMediation::ShowRewardedVideo(std::string_view placement) {
    Show(AdFormat::RewardedVideo, placement);
}

float SimulatedAdMediation::Duration() const {
    return m_Format == AdFormat::RewardedVideo ? m_Settings.rewardedSeconds
                                               : m_Settings.interstitialSeconds;
}

void SimulatedAdMediation::Show(AdFormat format, std::string_view placement) {
    if (m_Showing) {
        Log::Warning("Ads (simulated): " + std::string(ToString(format)) + " \"" +
                     std::string(placement) + "\" failed to show: another ad is showing");
        // The refusal carries the new request's format and placement; the ad on screen keeps its
        // own state.
        Enqueue({format, AdEvent::FailedToShow, std::string(placement)});
        return;
    }
    m_Showing = true;
    m_Format = format;
    m_Placement = placement;
    // Duration() reads m_Format, so the format must be set first.
    m_TimeLeft = Duration();
    Log::Info("Ads (simulated): showing " + std::string(ToString(format)) + " \"" + m_Placement + "\"");
    Enqueue({format, AdEvent::Displayed, m_Placement});
}

void SimulatedAdMediation::Finish(bool watchedToEnd) {
    if (m_Format == AdFormat::RewardedVideo && watchedToEnd)
        Enqueue({m_Format, AdEvent::Rewarded, m_Placement});
    Enqueue({m_Format, AdEvent::Closed, m_Placement});
    Log::Info("Ads (simulated): closed " + std::string(ToString(m_Format)) + " \"" + m_Placement +
              "\"" + (m_Format == AdFormat::RewardedVideo ? (watchedToEnd ? " with reward" : " without reward") : ""));
    m_Showing = false;
    m_TimeLeft = 0.0f;
}

void SimulatedAdMediation::Close() {
    // A 5 second video closed after 3 seconds has 2 left, so this passes false and no reward is
    // queued.
    if (m_Showing) Finish(m_TimeLeft <= 0.0f);
}

void SimulatedAdMediation::Update(float unscaledDeltaSeconds) {
    if (m_Showing) {
        if (unscaledDeltaSeconds > 0.0f) m_TimeLeft -= unscaledDeltaSeconds;
        if (m_TimeLeft <= 0.0f) Finish(true);
    }
    // Runs last and even with no ad showing, so events queued by Finish above or by an earlier
    // Close can go out now.
    Deliver();
}

} // namespace engine
