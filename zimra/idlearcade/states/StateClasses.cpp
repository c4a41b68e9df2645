/*
 * Resolves a host's state classes by stored name or runtime type and produces the dotted names
 * they go by. AddClass fills the list while the host builds it, and the Find overloads read it
 * afterwards. FullStateName supplies the default registration name, so its output has to match the
 * StateName strings in assets.
 */
#include "zimra/idlearcade/states/StateClasses.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

#include "zimra/sdk/TypeName.h"

namespace Zimra::Tech {

namespace {
std::string FullNameOfMangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with free, not delete. If
    // demangling fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // The extra increment skips the second colon: A::B becomes A.B, where without it the
        // result would be A.:B.
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}
} // namespace

std::string FullStateName(const std::type_info& type) { return FullNameOfMangled(type.name()); }
std::string FullStateName(std::type_index type) { return FullNameOfMangled(type.name()); }

std::string ShortHostName(const std::type_info& type) { return ShortTypeName(type); }

const StateClass* StateClassList::Find(std::string_view name) const {
    for (const StateClass& c : m_Classes)
        if (c.name == name) return &c;
    return nullptr;
}

const StateClass* StateClassList::Find(std::type_index type) const {
    for (const StateClass& c : m_Classes)
        if (c.type == type) return &c;
    return nullptr;
}

std::string StateClassList::Names() const {
    std::string out;
    for (const StateClass& c : m_Classes) {
        if (!out.empty()) out += ", ";
        out += c.name;
    }
    return out.empty() ? "none" : out;
}

void StateClassList::AddClass(StateClass c) {
    // Both keys are checked before the push, so either Find has at most one match and can return
    // its first hit.
    if (Find(c.name) || Find(c.type))
        throw std::logic_error("state class " + c.name + " is registered twice for host " + m_HostName);
    m_Classes.push_back(std::move(c));
}

} // namespace Zimra::Tech
