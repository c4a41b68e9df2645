#pragma once
// A stand-in ad network for trying the ad flows on desktop ("--ads simulated").
// A show request starts a placeholder ad that lasts a few seconds of real
// time: displayed at once, then at the end "rewarded" and "closed" for a
// rewarded video, "closed" for an interstitial. The player may close it
// early (Close): a rewarded video closed early gives no reward. A request
// while an ad is showing fails to show. The renderer draws the placeholder
// from IsShowing / ShowingFormat / ShowingPlacement / TimeLeft.
#include "engine/platform/AdMediation.h"

namespace engine {

struct SimulatedAdSettings {
    float interstitialSeconds = 3.0f;
    float rewardedSeconds = 5.0f;
};

class SimulatedAdMediation final : public QueuedAdMediation {
public:
    explicit SimulatedAdMediation(SimulatedAdSettings settings = {});

    std::string_view BackendName() const override { return "simulated"; }
    void ShowInterstitial(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsInterstitialReady(std::string_view) const override { return !m_Showing; }
    bool IsRewardedVideoReady(std::string_view) const override { return !m_Showing; }
    void Update(float unscaledDeltaSeconds) override;

    // The player's close button.
    void Close();

    bool IsShowing() const { return m_Showing; }
    AdFormat ShowingFormat() const { return m_Format; }
    const std::string& ShowingPlacement() const { return m_Placement; }
    float TimeLeft() const { return m_Showing ? m_TimeLeft : 0.0f; }
    float Duration() const;

private:
    void Show(AdFormat format, std::string_view placement);
    void Finish(bool watchedToEnd);

    SimulatedAdSettings m_Settings;
    bool m_Showing = false;
    AdFormat m_Format = AdFormat::Interstitial;
    std::string m_Placement;
    float m_TimeLeft = 0.0f;
};

} // namespace engine
