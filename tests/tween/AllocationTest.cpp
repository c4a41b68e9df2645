// A frame of running tweens allocates nothing: counts every operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include "support/CountingNew.h"

using namespace engine;

namespace {

// Three hundred movers with some punches, shakes and paths on top, plus one sequence, all loop
// endlessly, so no tween ends or starts anew while the count is taken.
TEST(TweenAllocation, SteadyStateFramesAllocateNothing) {
    Engine engine;
    HeadlessDriver driver(engine, 0.02f);
    int updates = 0;
    for (int i = 0; i < 300; ++i) {
        Transform* t = GameObject::Create("T")->GetTransform();
        Tween::Move(t, {1, 2, 3}, 0.5f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
        if (i % 10 == 0) Tween::PunchScale(t, Vector3(0.2f), 0.3f, 3).SetLoops(-1);
        if (i % 10 == 5) Tween::ShakePosition(t, 0.4f).SetLoops(-1);
        if (i % 20 == 0) Tween::Path(t, {{1, 0, 0}, {1, 1, 0}}, 0.6f).SetLoops(-1, LoopType::Restart);
    }
    Transform* p = GameObject::Create("Pulse")->GetTransform();
    Sequence s = Sequence::Create();
    s.Append(Tween::Scale(p, 2.0f, 0.2f)).Append(Tween::Scale(p, 1.0f, 0.2f)).AppendCallback([] {});
    s.SetLoops(-1);
    // 60 frames of 0.02 s are 1.2 s: the 0.5 s moves and the 0.4 s sequence have wrapped around at
    // least twice by then.
    driver.Frames(60);  // warm up: starts, loops, list merges
    const long before = testsupport::AllocationCount();
    driver.Frames(100);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    // Guards against an empty success: with no tween running, the allocation count would be zero
    // too.
    EXPECT_GT(updates, 0);
}

} // namespace
