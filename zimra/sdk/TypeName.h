#pragma once
// Short class names ("DBManager") for the objects the SDK creates and for
// its log lines.
#include <string>
#include <typeinfo>

namespace Zimra::Tech {

// The demangled name without namespaces; template arguments are kept.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace Zimra::Tech
