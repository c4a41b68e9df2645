#pragma once
// IState: one state of a host component (see IStateBehaviour.h). A state is a
// plain object, not a component; each host owns private copies of its states,
// made from its StateConfigSO at creation, and keeps them for its lifetime
// (a state entered again keeps its field values from the last time, so it
// re-reads what it needs in OnStateEnter).
//
// A concrete state class:
//   - is default constructible and copyable (the framework makes and copies
//     states by class),
//   - names its host class with the StateFor marker,
//   - declares its designer-set fields in Describe (same form as any
//     configuration record, engine/assets/AssetArchive.h),
//   - is listed in its host's StateClasses() (StateClasses.h).
//
//     class IZoneAvailable : public IState {
//     public:
//         using StateFor = Zimra::Tech::StateFor<IZone>;
//         void OnStateEnter() override { zone = SO<IZone>(); }
//         void Describe(engine::AssetArchive& a) override { a.Optional("m_Delay", m_Delay); }
//     private:
//         IZone* zone = nullptr;
//         float m_Delay = 0.5f;
//     };
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AssetArchive;
}

namespace Zimra::Tech {

// The marker naming the host class a state class belongs to:
// `using StateFor = Zimra::Tech::StateFor<Host>;` inside the state class.
template <class Host>
struct StateFor {
    using StateObject = Host;
};

class IState {
public:
    IState() = default;
    IState(const IState&) = default;
    IState& operator=(const IState&) = default;
    virtual ~IState() = default;

    // Hooks, all empty by default. Update hooks run only while the state is current.
    virtual void OnStateEnter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnStateExit() {}

    // The designer-set fields of the state, for its configuration asset.
    virtual void Describe(engine::AssetArchive&) {}

    // The host that owns this state object (null until a host takes it).
    engine::Component* StateObject() const { return m_StateObject.Get(); }

    // The host as its own class T; null when there is no host. A host of
    // another class is a programming error: std::logic_error naming both.
    template <class T>
    T* SO() const {
        engine::Component* host = m_StateObject.Get();
        if (!host) return nullptr;
        if (T* typed = dynamic_cast<T*>(host)) return typed;
        ThrowWrongHost(typeid(T));
    }

private:
    template <class T> friend class IStateBehaviour;
    friend class StateHostBase;
    void SetStateObject(engine::Component* host) { m_StateObject = host; }
    [[noreturn]] void ThrowWrongHost(const std::type_info& asked) const;

    engine::Ref<engine::Component> m_StateObject;
};

} // namespace Zimra::Tech
