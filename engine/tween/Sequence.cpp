/*
 * Plays a timeline of child tweens and callbacks as if it were one tween. The builder methods
 * check and place entries in a SequenceDriver, which keeps them sorted by start time, and copy the
 * growing length into the sequence's own TweenData. Once it runs, Apply turns eased progress into
 * a time in seconds, and GotoTime walks the entries, moving children through TweenSystem and
 * firing the callbacks that were passed. Building has to be finished before the sequence starts,
 * since each builder refuses or ignores a started one.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::TweenData;

namespace {

// A sequence's timeline: children and callbacks by start time (placement
// order among equal times), walked forwards in order and backwards in reverse
// so that the last writer of a shared property wins either way.
class SequenceDriver final : public detail::TweenDriver {
public:
    // Either a child tween or a callback; a non-null callback marks the second kind, and its child
    // fields then stay 0 and must not be looked up.
    struct Entry {
        double start = 0;
        double length = 0;  // of a child: delay + duration x loops
        uint32_t child = 0;
        uint64_t childId = 0;
        detail::TweenCallback callback;  // set for a placed callback
    };

    explicit SequenceDriver(TweenSystem& system) : m_System(system) {}

    bool IsSequence() const override { return true; }

    // upper_bound lands after entries with an equal start, which is what keeps placement order:
    // with starts 0, 0.3, 0.3, a new 0.3 goes last.
    void Place(Entry e) {
        auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), e.start,
                                   [](double t, const Entry& x) { return t < x.start; });
        m_Entries.insert(at, std::move(e));
    }

    // Progress 0.5 of a 2 second sequence goes to second 1. An overshooting ease can pass the end;
    // GotoTime clamps each child's time to its own length.
    void Apply(TweenData& self, float eased, int) override { GotoTime(self, double(eased) * self.duration); }

    // Coming from a later time this is a backward walk, so started children return to 0 and no
    // callback fires.
    void Rewind(TweenData& self) override {
        GotoTime(self, 0.0);
        m_Last = -1.0;  // callbacks at 0 run again in the new loop
    }

    // The id check skips a child that has already ended, whose slot may by now hold an unrelated
    // tween.
    void Killed(TweenSystem& system, TweenData&) override {
        for (auto& e : m_Entries)
            if (!e.callback && system.At(e.child)->id == e.childId) system.KillNow(e.child);
    }

    double m_Duration = 0;
    double m_LastStart = 0;  // where Join places

private:
    // Brings every entry to the given time. The span covered is open at the old time and closed at
    // the new one: stepping from 0.4 to 0.6 fires a callback at 0.6, and the next step from 0.6
    // does not fire it again.
    void GotoTime(TweenData& self, double time) {
        const uint64_t selfId = self.id;
        const bool forward = time >= m_Last;
        const double last = m_Last;
        m_Last = time;
        const size_t n = m_Entries.size();
        for (size_t k = 0; k < n; ++k) {
            Entry& e = m_Entries[forward ? k : n - 1 - k];
            if (e.callback) {
                if (forward && last < e.start && e.start <= time) m_System.Fire(e.callback, "AppendCallback");
            } else {
                TweenData* c = m_System.At(e.child);
                if (c->id != e.childId) continue;
                const double local = time - e.start;
                if (local < 0.0) {
                    // A child not yet reached is left unstarted, so its start values are still
                    // read when the timeline gets there; only one that has moved is put back to 0.
                    if (c->startedUp && c->position > 0.0) m_System.Goto(e.child, 0.0);
                } else {
                    const double to = std::min(local, e.length);
                    // The startedUp test lets a child start even when its target time is 0, equal
                    // to its initial position. A finished child already sits at its length and is
                    // skipped.
                    if (!c->startedUp || c->position != to) m_System.Goto(e.child, to);
                }
            }
            if (self.id != selfId) return;  // a callback killed the sequence
        }
    }

    TweenSystem& m_System;
    std::vector<Entry> m_Entries;
    double m_Last = -1.0;
};

// Null for an ended handle or a tween with another kind of driver, which turns the builder methods
// into no-ops. The cast relies on IsSequence being true for SequenceDriver alone.
SequenceDriver* DriverOf(TweenData* d) {
    return d && d->driver && d->driver->IsSequence() ? static_cast<SequenceDriver*>(d->driver) : nullptr;
}

} // namespace

// Starts with zero duration, which the builders extend. The linear ease replaces DEFAULT_EASE,
// which would otherwise warp the time of all children.
Sequence Sequence::Create() {
    TweenSystem& s = TweenSystem::Get();
    Tween t = s.Create(std::make_unique<SequenceDriver>(s), 0.0f, nullptr);
    t.SetEase(Ease::Linear);
    return Sequence(t.m_Index, t.m_Id);
}

namespace {

// Checks that `child` may go into the sequence `self`; logs why not.
bool CanPlace(TweenSystem& s, TweenData* self, uint32_t selfIndex, TweenData* child, uint32_t childIndex,
              const char* what) {
    auto refuse = [&](const char* why) {
        Log::Warning(std::string("Sequence.") + what + ": " + why + "; ignored");
        return false;
    };
    if (!self) return false;
    if (self->startedUp) return refuse("the sequence has already started");
    if (!child) return refuse("the tween has ended or is empty");
    if (childIndex == selfIndex) return refuse("a sequence cannot contain itself");
    if (child->nested) return refuse("the tween is already in a sequence");
    if (child->startedUp) return refuse("the tween has already started");
    // Climbs from the sequence through its parents. If outer holds inner, placing outer into inner
    // meets outer's index here and is refused, as it would form a cycle.
    for (uint32_t p = self->parent; p != detail::NO_PARENT; p = s.At(p)->parent)
        if (p == childIndex) return refuse("the tween contains this sequence");
    return true;
}

} // namespace

// Places at the current end; Insert does all checks and updates, so its warnings name Insert here
// too.
Sequence& Sequence::Append(Tween tween) {
    if (auto* d = DriverOf(Data())) Insert(float(d->m_Duration), tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* d = DriverOf(Data())) Insert(float(d->m_LastStart), tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    TweenData* self = Data();
    SequenceDriver* driver = DriverOf(self);
    if (!driver) return *this;
    // A driver was found, so the system exists and Find cannot be null here.
    TweenSystem& s = *TweenSystem::Find();
    TweenData* child = s.Lookup(tween);
    if (!CanPlace(s, self, m_Index, child, tween.m_Index, "Insert")) return *this;
    // Must come before FullDuration, as an endless child would have no finite length to place.
    // Refused tweens have returned above and keep their loops.
    if (child->loops < 0) {
        Log::Warning("Sequence.Insert: an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    const double start = std::max(0.0, std::isfinite(atSeconds) ? double(atSeconds) : 0.0);
    const double length = child->FullDuration();
    s.Adopt(m_Index, tween.m_Index);
    driver->Place({start, length, tween.m_Index, tween.m_Id, nullptr});
    driver->m_LastStart = start;
    // A child that ends inside the timeline leaves the length alone: joining 0.2 s to a 0.5 s item
    // keeps 0.5.
    driver->m_Duration = std::max(driver->m_Duration, start + length);
    self->duration = float(driver->m_Duration);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenData* self = Data();
    SequenceDriver* driver = DriverOf(self);
    if (!driver) return *this;
    if (self->startedUp) {
        Log::Warning("Sequence.AppendInterval: the sequence has already started; ignored");
        return *this;
    }
    // The gap counts as the last placed item. After 0.3 s of content, an interval of 0.5 sets the
    // last start to 0.3 and the duration to 0.8, so Join places at 0.3 and Append at 0.8.
    driver->m_LastStart = driver->m_Duration;
    driver->m_Duration += std::max(0.0, std::isfinite(seconds) ? double(seconds) : 0.0);
    self->duration = float(driver->m_Duration);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* d = DriverOf(Data())) InsertCallback(float(d->m_Duration), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    TweenData* self = Data();
    SequenceDriver* driver = DriverOf(self);
    if (!driver || !fn) return *this;
    if (self->startedUp) {
        Log::Warning("Sequence.InsertCallback: the sequence has already started; ignored");
        return *this;
    }
    const double at = std::max(0.0, std::isfinite(atSeconds) ? double(atSeconds) : 0.0);
    driver->Place({at, 0.0, 0, 0, std::make_shared<const std::function<void()>>(std::move(fn))});
    driver->m_LastStart = at;
    // A callback has no length, but one placed past the end extends the timeline to its time so
    // that it is reached.
    driver->m_Duration = std::max(driver->m_Duration, at);
    self->duration = float(driver->m_Duration);
    return *this;
}

} // namespace engine
