#pragma once
// Sequence: a tween made of tweens and callbacks placed on one timeline.
//
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Scale(t, 1.2f, 0.3f))    // at the end of the timeline so far
//    .Join(Tween::Fade(...))                  // at the start of the last placed item
//    .AppendInterval(0.5f)
//    .AppendCallback([] { ... });
//   s.SetLoops(1000).OnComplete(...);         // then the Tween settings
//
// A tween placed in a sequence belongs to it: it must be fresh (not yet
// started), it occupies delay + duration x loops (endless loops become one,
// with a warning), and it starts when the timeline reaches it, reading its
// start values then. Build inner sequences before placing them. A sequence
// can no longer be built once it has started. Its own timeline is linear
// unless SetEase is given; its loops rewind and replay the children
// (Incremental loops act as Restart). Placed callbacks run when the timeline
// passes their time going forwards; a Yoyo loop going backwards runs none.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend class TweenSystem;
    Sequence(uint32_t index, uint64_t id) : Tween(index, id) {}
};

} // namespace engine
