/*
 * Answers every show request with a queued FailedToShow event, which Update passes on through
 * Deliver.
 */
#include "engine/platform/NoAdMediation.h"

#include "engine/core/Log.h"

namespace engine {

void NoAdMediation::ShowInterstitial(std::string_view placement) {
    Log::Info("Ads: no ad network attached; interstitial \"" + std::string(placement) + "\" fails to show");
    // Queued rather than reported here, so the caller gets the outcome after this call has
    // returned.
    Enqueue({AdFormat::Interstitial, AdEvent::FailedToShow, std::string(placement)});
}

void NoAdMediation::ShowRewardedVideo(std::string_view placement) {
    Log::Info("Ads: no ad network attached; rewarded video \"" + std::string(placement) + "\" fails to show");
    Enqueue({AdFormat::RewardedVideo, AdEvent::FailedToShow, std::string(placement)});
}

} // namespace engine
