/*
 * Names ad formats and events as text and passes queued outcomes to the registered handler, oldest
 * first.
 */
#include "engine/platform/AdMediation.h"

#include <algorithm>

namespace engine {

std::string_view ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::RewardedVideo: return "rewarded video";
    }
    return "unknown";
}

std::string_view ToString(AdEvent event) {
    switch (event) {
    case AdEvent::Displayed: return "displayed";
    case AdEvent::Closed: return "closed";
    case AdEvent::Rewarded: return "rewarded";
    case AdEvent::FailedToShow: return "failed to show";
    }
    return "unknown";
}

void QueuedAdMediation::Deliver(std::size_t limit) {
    // Fixed before the loop: with two outcomes queued, a third added by a handler stays behind.
    std::size_t count = std::min(limit, m_Queue.size());
    while (count-- > 0 && !m_Queue.empty()) {
        // Taken off the queue before the call, so a throwing handler does not get it again.
        AdOutcome outcome = std::move(m_Queue.front());
        m_Queue.pop_front();
        // Without a handler the outcome is dropped.
        if (m_Handler) {
            // A copy: the handler may replace itself.
            AdOutcomeHandler handler = m_Handler;
            handler(outcome);
        }
    }
}

} // namespace engine
