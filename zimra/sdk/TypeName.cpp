/*
 * Demangles a type's name through the C++ ABI and strips its namespaces, falling back to the raw
 * name.
 */
#include "zimra/sdk/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Zimra::Tech {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t cut = name.find('<');
    // Searching back from the first '<' ignores "::" inside template arguments: "A::Box<B::C>"
    // gives "Box<B::C>".
    size_t colon = name.rfind("::", cut == std::string::npos ? std::string::npos : cut);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace Zimra::Tech
