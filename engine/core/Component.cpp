/*
 * Forwards a component's calls to its GameObject or to the running Engine, which keeps the
 * routines, delayed calls and enabled state. Engine::Get throws when no engine is running, so the
 * calls that go through it need one.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// m_GameObject is null until the engine attaches the component, so this, CompareTag and GetName
// must not be used in a constructor.
Transform* Component::GetTransform() const { return m_GameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) { Engine::Get().SetEnabled(this, enabled); }

bool Component::CompareTag(std::string_view tag) const { return m_GameObject->CompareTag(tag); }

const std::string& Component::GetName() const { return m_GameObject->GetName(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Engine::Get().StopRoutine(this, handle); }
void Component::StopAllRoutines() { Engine::Get().StopAllRoutines(this); }

void Component::Invoke(std::string_view method, float delaySeconds) {
    Engine::Get().Invoke(this, method, delaySeconds, 0.0f);
}
void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    // A single Invoke passes 0 as its interval; the floor of 0.0001 s keeps a repeating call
    // distinct from it.
    Engine::Get().Invoke(this, method, delaySeconds, std::max(repeatSeconds, 1e-4f));
}
void Component::CancelInvoke() { Engine::Get().CancelInvoke(this, {}, true); }
void Component::CancelInvoke(std::string_view method) { Engine::Get().CancelInvoke(this, method, false); }
bool Component::IsInvoking(std::string_view method) const { return Engine::Get().IsInvoking(this, method); }

std::string Component::ClassName() const {
    // typeid on a polymorphic object names its real class, not Component.
    const char* raw = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    // Drop namespaces, keep template arguments readable.
    size_t cut = name.find('<');
    // The search runs backwards from the first '<', so "game::Box<engine::Item>" becomes
    // "Box<engine::Item>".
    size_t colon = name.rfind("::", cut == std::string::npos ? std::string::npos : cut);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace engine
