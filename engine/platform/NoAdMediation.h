#pragma once
// No ad network attached (the default): nothing is ever shown and no ad is
// ever ready. Every show request fails to show, reported on the next Update
// like a real network's outcome, so the caller's close callback runs and no
// flow waits for an ad that never comes.
#include "engine/platform/AdMediation.h"

namespace engine {

class NoAdMediation final : public QueuedAdMediation {
public:
    std::string_view BackendName() const override { return "none"; }
    void ShowInterstitial(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsInterstitialReady(std::string_view) const override { return false; }
    bool IsRewardedVideoReady(std::string_view) const override { return false; }
    void Update(float) override { Deliver(); }
};

} // namespace engine
