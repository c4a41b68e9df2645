/*
 * Implements the Tween handle: settings, control and queries. A handle holds just a slot index and
 * an id, so the methods working on one tween first resolve it through Data, and a null result
 * makes setters do nothing and queries return false or 0. Setters clean their input and write it
 * straight into the TweenData, while ending a tween is passed on to TweenSystem. The static
 * functions skip the handle and ask the system directly.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::TweenData;

// Id 0 is the empty handle. Null also covers a system that does not exist and a tween that Lookup
// no longer finds, so callers need just one check.
detail::TweenData* Tween::Data() const {
    if (m_Id == 0) return nullptr;
    TweenSystem* s = TweenSystem::Find();
    return s ? s->Lookup(*this) : nullptr;
}

namespace {
// Allocated on first use, so a tween without callbacks carries none.
detail::TweenCallbacks& Callbacks(TweenData& d) {
    if (!d.callbacks) d.callbacks = std::make_unique<detail::TweenCallbacks>();
    return *d.callbacks;
}
// An empty function becomes null, so passing one to an On... setter removes the callback set
// before.
detail::TweenCallback Wrap(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}
// Clamping with std::max alone would let infinity through, so the setters filter values here
// first.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

// ---------------------------------------------------------------- settings

Tween& Tween::SetEase(Ease ease) {
    if (auto* d = Data()) {
        // Count and anything above it are not curves and fall back to the default.
        d->ease = ease < Ease::Count ? ease : DEFAULT_EASE;
        // Resets the parameters too, so values from an earlier three-argument call do not carry
        // over to the new curve.
        d->easeOvershoot = DEFAULT_OVERSHOOT;
        d->easePeriod = DEFAULT_PERIOD;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* d = Data()) {
        d->ease = ease < Ease::Count ? ease : DEFAULT_EASE;
        d->easeOvershoot = Finite(overshootOrAmplitude, DEFAULT_OVERSHOOT);
        d->easePeriod = Finite(period, DEFAULT_PERIOD);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = Data()) {
        // Any negative count is stored as -1, the endless mark, and 0 becomes 1: -5 gives -1, 0
        // gives 1, 3 stays 3.
        d->loops = loops < 0 ? -1 : std::max(1, loops);
        d->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* d = Data()) d->delay = std::max(0.0f, Finite(seconds, 0.0f));
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // A negative scale becomes 0, which holds the tween instead of running it backwards; a
    // non-finite one becomes 1.
    if (auto* d = Data()) d->timeScale = std::max(0.0f, Finite(scale, 1.0f));
    return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
    if (auto* d = Data()) d->realtime = realtime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* d = Data()) d->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (auto* d = Data()) {
        d->targetObject = target;
        // The object's anchor is kept alongside the raw pointer, and anchor is a plain copy of the
        // same pointer, so these fields must change together. A null target clears them all.
        d->target = target ? target->Anchor() : nullptr;
        d->anchor = d->target.get();
        // Cleared first so that relinking from a component to another kind of object does not keep
        // the old GameObject; dynamic_cast gives null for those and for a null target.
        d->targetOwner = nullptr;
        if (auto* c = dynamic_cast<const Component*>(target)) d->targetOwner = c->GetGameObject();
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* d = Data()) Callbacks(*d).onStart = Wrap(std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* d = Data()) Callbacks(*d).onUpdate = Wrap(std::move(fn));
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* d = Data()) Callbacks(*d).onStepComplete = Wrap(std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* d = Data()) Callbacks(*d).onComplete = Wrap(std::move(fn));
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto* d = Data()) Callbacks(*d).onKill = Wrap(std::move(fn));
    return *this;
}

// ---------------------------------------------------------------- control

void Tween::Play() {
    if (auto* d = Data()) {
        // Playback of a nested tween is decided by its topmost sequence, so its own flag is left
        // untouched.
        if (d->nested) Log::Warning("Play of a tween inside a sequence is ignored; play the sequence");
        else d->playing = true;
    }
}

void Tween::Pause() {
    if (auto* d = Data()) {
        if (d->nested) Log::Warning("Pause of a tween inside a sequence is ignored; pause the sequence");
        else d->playing = false;
    }
}

void Tween::Complete() {
    // Data returning non-null already proves that the system exists, so Find needs no check of its
    // own.
    if (Data()) TweenSystem::Find()->Complete(m_Index);
}

void Tween::Kill(bool complete) {
    if (Data()) TweenSystem::Find()->Kill(m_Index, complete);
}

// ---------------------------------------------------------------- queries

bool Tween::IsActive() const { return Data() != nullptr; }

// Climbs to the outermost sequence and reads the playing flag there. A child two levels down
// therefore answers false when the outer sequence is paused, whatever its own flag says.
bool Tween::IsPlaying() const {
    TweenData* d = Data();
    if (!d || d->complete) return false;
    TweenSystem* s = TweenSystem::Find();
    const TweenData* top = d;
    while (top->nested && top->parent != detail::NO_PARENT) top = s->At(top->parent);
    return top->playing && !top->killed && !top->complete;
}

bool Tween::IsComplete() const {
    TweenData* d = Data();
    return d && d->complete;
}

float Tween::Duration(bool includeLoops) const {
    TweenData* d = Data();
    if (!d) return 0.0f;
    return includeLoops ? float(d->FullDuration()) : d->duration;
}

float Tween::Elapsed() const {
    TweenData* d = Data();
    // The position includes the delay: with a 0.5 s delay, position 2.0 gives 1.5, and position
    // 0.3 gives 0 rather than a negative time.
    return d ? float(std::max(0.0, d->position - d->delay)) : 0.0f;
}

int Tween::CompletedLoops() const {
    TweenData* d = Data();
    return d ? d->completedLoops : 0;
}

float Tween::TimeScale() const {
    TweenData* d = Data();
    // An inert handle gives 0, the same as a tween held at scale 0; IsActive tells them apart.
    return d ? d->timeScale : 0.0f;
}

// Without a system nothing is ended and the count is 0; the system is not created just to be
// asked.
int Tween::KillAll(bool complete) {
    TweenSystem* s = TweenSystem::Find();
    return s ? s->KillAll(complete) : 0;
}

int Tween::KillTarget(const Object* target, bool complete) {
    TweenSystem* s = TweenSystem::Find();
    return s ? s->KillTarget(target, complete) : 0;
}

int Tween::ActiveCount() {
    TweenSystem* s = TweenSystem::Find();
    return s ? s->ActiveCount() : 0;
}

} // namespace engine
