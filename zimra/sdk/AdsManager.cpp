/*
 * Passes show requests to the platform's ad service and turns its outcomes back into the caller's
 * callbacks. A show method stores the callbacks, the handler installed by Init receives the
 * outcome, and HandleOutcome picks the method that restarts the pacing timer, runs a callback, or
 * does both. Interstitial and rewarded requests share one close callback, so Init must run before
 * outcomes can reach it.
 */
#include "zimra/sdk/AdsManager.h"

#include "engine/core/Routine.h"

#include "zimra/sdk/SdkPlatform.h"

namespace Zimra::Tech {

void AdsManager::Init() {
    // The first interstitial also has to wait a full interval, counted from here.
    _ResetInterstitialTimer();
    // The handler holds a Ref instead of a raw pointer and tests it on every call, so an outcome
    // that finds no component is dropped.
    engine::Ref<AdsManager> self(this);
    SdkPlatform::Services().Ads().SetOutcomeHandler([self](const engine::AdOutcome& outcome) {
        if (AdsManager* ads = self.Get()) ads->HandleOutcome(outcome);
    });
    m_HandlerSet = true;
}

void AdsManager::OnDestroy() {
    // Removes only a handler that Init set, and only while the platform is still installed to take
    // the call.
    if (m_HandlerSet && SdkPlatform::IsInstalled()) SdkPlatform::Services().Ads().SetOutcomeHandler({});
}

std::int64_t AdsManager::_GetTotalSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::int64_t AdsManager::NowSeconds() const { return _GetTotalSeconds(m_Clock()); }

void AdsManager::_ResetInterstitialTimer() { m_LastInterstitialSecondsTimestamp = NowSeconds(); }

bool AdsManager::CanShowInterstitial() const {
    // -1 means the timer was never started, which allows an ad at once.
    if (m_LastInterstitialSecondsTimestamp == -1) return true;
    // The limit is inclusive: with an interval of 60 and a timestamp of 1000, 1059 is refused and
    // 1060 passes.
    return NowSeconds() - m_LastInterstitialSecondsTimestamp >= m_InterstitialMinimumInterval;
}

// By value: a callback may replace the pending ones while it runs.
void AdsManager::Run(Action action) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (action) action();
}

void AdsManager::ShowInterstitialAdIfAvailable(Action closeCallback) {
    // Cleared even if pacing refuses the ad, so a late outcome cannot run the older request's
    // close callback.
    m_CloseCallback = nullptr;
    if (CanShowInterstitial()) {
        m_CloseCallback = std::move(closeCallback);
        SdkPlatform::Services().Ads().ShowInterstitial(INTERSTITIAL_PLACEMENT_AFTER_60);
    } else {
        // Refused by pacing: the callback runs inside this call, so a caller waiting for the close
        // carries on.
        Run(closeCallback);
    }
}

engine::Routine AdsManager::DelayedInterstitial(float time, Action closeCallback) {
    co_await engine::Wait(time);
    // Pacing is checked after the wait, not when the delay was requested.
    ShowInterstitialAdIfAvailable(std::move(closeCallback));
}

void AdsManager::ShowInterstitialWithDelay(float time, Action closeCallback) {
    StartRoutine(DelayedInterstitial(time, std::move(closeCallback)));
}

void AdsManager::ShowRewardedAdIfAvailable(Action rewardCallback, Action closeCallback,
                                           std::string_view placementName) {
    // Rewarded ads skip the pacing check, yet closing one restarts the interstitial timer.
    m_RewardCallback = std::move(rewardCallback);
    m_CloseCallback = std::move(closeCallback);
    SdkPlatform::Services().Ads().ShowRewardedVideo(placementName);
}

void AdsManager::OnInterstitialClosed() {
    _ResetInterstitialTimer();
    Run(m_CloseCallback);
}

// The timer stays as it was, so the failed attempt does not delay the next interstitial.
void AdsManager::OnInterstitialFailedToShow() { Run(m_CloseCallback); }

void AdsManager::OnRewardedVideoClosed() {
    _ResetInterstitialTimer();
    Run(m_CloseCallback);
}

void AdsManager::OnRewardGranted() {
    _ResetInterstitialTimer();
    Run(m_RewardCallback);
}

void AdsManager::OnRewardedVideoFailedToShow() { Run(m_CloseCallback); }

engine::Routine AdsManager::OneFrame() { co_await engine::NextFrame(); }

void AdsManager::OnInitializationStarted() { StartRoutine(OneFrame()); }

void AdsManager::HandleOutcome(const engine::AdOutcome& outcome) {
    using engine::AdEvent;
    using engine::AdFormat;
    if (outcome.format == AdFormat::Interstitial) {
        if (outcome.event == AdEvent::Closed) OnInterstitialClosed();
        else if (outcome.event == AdEvent::FailedToShow) OnInterstitialFailedToShow();
    } else {
        // Every format other than Interstitial is handled as rewarded.
        if (outcome.event == AdEvent::Closed) OnRewardedVideoClosed();
        else if (outcome.event == AdEvent::Rewarded) OnRewardGranted();
        else if (outcome.event == AdEvent::FailedToShow) OnRewardedVideoFailedToShow();
    }
}

void AdsManager::RegisterInterstitialABValue(ABTestManager::_6Treatments treatment, int coolDownInterval,
                                             int minLevel) {
    m_InterstitialStrategy = treatment;
    // Takes effect at the next pacing check, and also applies to time already elapsed.
    m_InterstitialMinimumInterval = coolDownInterval;
    m_InterstitialMinimumLevel = minLevel;
}

} // namespace Zimra::Tech
