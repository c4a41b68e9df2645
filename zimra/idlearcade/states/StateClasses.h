#pragma once
// The registration list of a host class's state classes: C++ has no
// reflection, so each host class lists its states once, in a function-local
// constant:
//
//     const StateClassList& IZone::StateClasses() {
//         static const StateClassList list = StateClasses<IZone>()
//             .Add<IZoneHidden>().Add<IZoneAvailableForUnlock>().Add<IZoneAvailable>().Add<IZoneUnlock>();
//         return list;
//     }
//
// Add<S>() only takes concrete, default-constructible, copyable classes
// derived from IState whose StateFor marker names exactly this host, so a
// rebuilt configuration can never gather a state of another host or an
// abstract one. The order of the list is the order a rebuilt configuration
// keeps. Each class is known by its full name as assets store it:
// namespaces joined with '.' ("Zimra.Tech.IZoneAvailable"; a class outside
// any namespace has its bare name); Add may be given the name explicitly.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "zimra/idlearcade/states/IState.h"

namespace Zimra::Tech {

// "Zimra::Tech::IZoneAvailable" -> "Zimra.Tech.IZoneAvailable".
std::string FullStateName(const std::type_info& type);
std::string FullStateName(std::type_index type);

struct StateClass {
    std::string name;
    std::type_index type;
    std::unique_ptr<IState> (*make)();
    std::unique_ptr<IState> (*copy)(const IState&);
};

class StateClassList {
public:
    // The host class's short name, for messages.
    const std::string& HostName() const { return m_HostName; }
    const std::vector<StateClass>& Classes() const { return m_Classes; }
    // Null when no class of that name / type is registered.
    const StateClass* Find(std::string_view name) const;
    const StateClass* Find(std::type_index type) const;
    // "A, B, C" for error messages.
    std::string Names() const;

protected:
    explicit StateClassList(std::string hostName) : m_HostName(std::move(hostName)) {}
    // A second class of the same name or type is a programming error.
    void AddClass(StateClass c);

private:
    std::string m_HostName;
    std::vector<StateClass> m_Classes;
};

template <class Host>
class StateClasses : public StateClassList {
public:
    StateClasses();

    template <class S>
    StateClasses&& Add(std::string name = {}) && {
        static_assert(std::is_base_of_v<IState, S>, "a state class derives from IState");
        static_assert(!std::is_abstract_v<S>, "an abstract state class cannot be registered");
        static_assert(std::is_default_constructible_v<S> && std::is_copy_constructible_v<S>,
                      "a state class needs a constructor without arguments and a copy");
        static_assert(std::is_same_v<typename S::StateFor::StateObject, Host>,
                      "the state's StateFor marker names another host class");
        AddClass({name.empty() ? FullStateName(typeid(S)) : std::move(name), typeid(S),
                  []() -> std::unique_ptr<IState> { return std::make_unique<S>(); },
                  [](const IState& s) -> std::unique_ptr<IState> { return std::make_unique<S>(static_cast<const S&>(s)); }});
        return std::move(*this);
    }
};

std::string ShortHostName(const std::type_info& type);

template <class Host>
StateClasses<Host>::StateClasses() : StateClassList(ShortHostName(typeid(Host))) {}

} // namespace Zimra::Tech
