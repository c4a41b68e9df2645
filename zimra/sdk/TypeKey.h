#pragma once
// An address unique to each type: a key that is cheaper to compare and hash
// than a type's name.
namespace Zimra::Tech::detail {

template <class T>
struct TypeKey {
    static inline const char id = 0;
};

template <class T>
constexpr const void* KeyOf() {
    return &TypeKey<T>::id;
}

} // namespace Zimra::Tech::detail
