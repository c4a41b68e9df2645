#pragma once
// No ad network attached (the default): nothing is ever shown or reported,
// so a request stays pending and no ad is ever ready.
#include "engine/platform/AdMediation.h"

namespace engine {

class NoAdMediation final : public IAdMediation {
public:
    std::string_view BackendName() const override { return "none"; }
    void ShowInterstitial(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    bool IsInterstitialReady(std::string_view) const override { return false; }
    bool IsRewardedVideoReady(std::string_view) const override { return false; }
    void SetOutcomeHandler(AdOutcomeHandler) override {}
    void Update(float) override {}
};

} // namespace engine
