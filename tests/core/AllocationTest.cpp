// A frame in steady state allocates nothing: counts every operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/core/HeadlessDriver.h"

#include "support/CountingNew.h"

using namespace engine;

namespace {

class Busy : public Component {
public:
    float acc = 0;
    void FixedUpdate() override { acc += Time::deltaTime(); }
    void Update() override { GetTransform()->Rotate({0, 1, 0}); }
    void LateUpdate() override { acc *= 0.5f; }
    // Never finishes. Its coroutine is created during setup, so the measured frames only see it
    // wait and resume.
    Routine Loop() {
        for (;;) co_await Wait(0.05f);
    }
};

TEST(Allocation, SteadyStateFrameAllocatesNothing) {
    Engine engine;
    HeadlessDriver driver(engine);
    for (int i = 0; i < 200; ++i) {
        auto* b = GameObject::Create(std::to_string(i).insert(0, "B"))->AddComponent<Busy>();
        // Every tenth object, 20 of the 200, also runs a routine.
        if (i % 10 == 0) b->StartRoutine(b->Loop());
    }
    Input::OnFingerUpdate().Add([](const Finger&) {});
    driver.Frames(10);  // warm up: starts, list merges
    // Only the difference counts, so setup and warm-up may allocate freely. A single allocation in
    // the next 100 frames fails the test.
    long before = testsupport::AllocationCount();
    driver.Frames(100);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
}

} // namespace
