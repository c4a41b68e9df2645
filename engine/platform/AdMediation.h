#pragma once
// The ad mediation SDK: interstitials and rewarded videos by placement name,
// readiness queries, and outcome notifications (displayed, closed, rewarded,
// failed to show).
//
// Delivery: a backend queues outcomes and delivers them from Update, which
// the frame loop calls once a frame with the unscaled frame time (ads run
// while the game is frozen). Never from inside a show call. Outcomes queued
// while Update delivers (a handler showing the next ad) wait for the next
// Update. Real networks deliver in any order: a reward after the close, a
// close without a reward, a notification twice; handlers must cope.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, RewardedVideo };
enum class AdEvent { Displayed, Closed, Rewarded, FailedToShow };

std::string_view ToString(AdFormat format);
std::string_view ToString(AdEvent event);

struct AdOutcome {
    AdFormat format = AdFormat::Interstitial;
    AdEvent event = AdEvent::Displayed;
    std::string placement;

    bool operator==(const AdOutcome&) const = default;
};

using AdOutcomeHandler = std::function<void(const AdOutcome&)>;

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // "none", "simulated", "scripted".
    virtual std::string_view BackendName() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual bool IsInterstitialReady(std::string_view placement) const = 0;
    virtual bool IsRewardedVideoReady(std::string_view placement) const = 0;
    // One handler (the game's ads manager); replaces the previous one.
    virtual void SetOutcomeHandler(AdOutcomeHandler handler) = 0;
    virtual void Update(float unscaledDeltaSeconds) = 0;
};

// The queue and the delivery rule shared by the backends.
class QueuedAdMediation : public IAdMediation {
public:
    void SetOutcomeHandler(AdOutcomeHandler handler) override { m_Handler = std::move(handler); }

protected:
    void Enqueue(AdOutcome outcome) { m_Queue.push_back(std::move(outcome)); }
    // Delivers up to `limit` of the outcomes queued before the call, in order.
    // If a handler throws, the outcomes after it stay queued.
    void Deliver(std::size_t limit = static_cast<std::size_t>(-1));
    std::size_t QueuedCount() const { return m_Queue.size(); }

private:
    AdOutcomeHandler m_Handler;
    std::deque<AdOutcome> m_Queue;
};

} // namespace engine
