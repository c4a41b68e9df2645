#pragma once
// AdsManager: the one entry point for advertisements. It owns the
// interstitial pacing rule (at least m_InterstitialMinimumInterval whole UTC
// seconds since start-up or since the last ad the network reported closed or
// rewarded) and relays the ad network's outcomes to the pending request's
// callbacks.
//
// One request is pending at a time: a new show request replaces the older
// one's callbacks, and pending callbacks are kept after they run. With no ad
// network attached (the platform's "none" backend) every request fails to
// show on the next update: the close callback runs, the reward never does,
// and the interstitial timer is not reset. Outcomes arrive from the
// platform's frame-start update, on the main thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/AdMediation.h"

#include "zimra/sdk/ABTestManager.h"
#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class AdsManager : public engine::Component, public IZimraManager {
public:
    using Action = std::function<void()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::string_view INTERSTITIAL_PLACEMENT_AFTER_60 = "I_After60sec";

    void Init() override;
    void OnDestroy() override;

    bool CanShowInterstitial() const;
    void ShowInterstitialAdIfAvailable(Action closeCallback);
    void ShowInterstitialWithDelay(float time, Action closeCallback);
    void ShowRewardedAdIfAvailable(Action rewardCallback, Action closeCallback, std::string_view placementName);
    bool IsRewardedAdReady(std::string_view placementId) const { return false; }

    // The ad network's notifications.
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow();
    void OnRewardedVideoClosed();
    void OnRewardGranted();
    void OnRewardedVideoFailedToShow();
    void OnInitializationStarted();
    // Routes one outcome of the platform's ad backend to the handlers above.
    void HandleOutcome(const engine::AdOutcome& outcome);

    void RegisterInterstitialABValue(ABTestManager::_6Treatments treatment, int coolDownInterval, int minLevel);

    int InterstitialMinimumLevel() const { return m_InterstitialMinimumLevel; }
    void SetInterstitialMinimumLevel(int value) { m_InterstitialMinimumLevel = value; }
    int InterstitialMinimumInterval() const { return m_InterstitialMinimumInterval; }
    void SetInterstitialMinimumInterval(int value) { m_InterstitialMinimumInterval = value; }
    int _GetInterstitialTimer() const { return m_InterstitialMinimumInterval; }
    void DestroyBanner() {}

    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static std::int64_t _GetTotalSeconds(std::chrono::system_clock::time_point time);
    // The clock pacing reads (tests set their own).
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    std::int64_t LastInterstitialSecondsTimestamp() const { return m_LastInterstitialSecondsTimestamp; }

private:
    void _ResetInterstitialTimer();
    std::int64_t NowSeconds() const;
    engine::Routine DelayedInterstitial(float time, Action closeCallback);
    engine::Routine OneFrame();
    static void Run(Action action);

    int m_InterstitialMinimumLevel = 3;
    int m_InterstitialMinimumInterval = 60;
    std::int64_t m_LastInterstitialSecondsTimestamp = -1;
    bool m_IsRewardedAdAvailable = false;
    Action m_CloseCallback;
    Action m_RewardCallback;
    ABTestManager::_6Treatments m_InterstitialStrategy = ABTestManager::_6Treatments::C;
    Clock m_Clock = [] { return std::chrono::system_clock::now(); };
    bool m_HandlerSet = false;
};

} // namespace Zimra::Tech
