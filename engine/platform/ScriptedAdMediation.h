#pragma once
// Ad network for tests. Each show request takes the next script from the
// front of the list (none left: the request stays pending) and its outcomes
// arrive one per Update, in the scripted order, with the request's format and
// placement. The presets are the orders real networks are known for.
#include "engine/platform/AdMediation.h"

#include <vector>

namespace engine {

struct AdRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string placement;

    bool operator==(const AdRequest&) const = default;
};

class ScriptedAdMediation final : public QueuedAdMediation {
public:
    using Script = std::vector<AdEvent>;

    static Script WatchedToEnd();      // displayed, rewarded, closed
    static Script RewardAfterClose();  // displayed, closed, rewarded
    static Script CloseWithoutReward(); // displayed, closed
    static Script FailToShow();        // failed to show
    static Script Duplicated();        // displayed, rewarded, rewarded, closed, closed

    std::string_view BackendName() const override { return "scripted"; }
    void ShowInterstitial(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsInterstitialReady(std::string_view) const override { return m_Ready; }
    bool IsRewardedVideoReady(std::string_view) const override { return m_Ready; }
    void Update(float unscaledDeltaSeconds) override;

    void AddScript(Script script) { m_Scripts.push_back(std::move(script)); }
    void SetReady(bool ready) { m_Ready = ready; }
    const std::vector<AdRequest>& Requests() const { return m_Requests; }
    std::size_t Undelivered() const { return QueuedCount(); }

private:
    void Request(AdFormat format, std::string_view placement);

    std::vector<Script> m_Scripts;
    std::vector<AdRequest> m_Requests;
    bool m_Ready = false;
};

} // namespace engine
