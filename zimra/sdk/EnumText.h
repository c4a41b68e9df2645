#pragma once
// Name texts of the framework's enumerations. Every enumeration declares an
// `EnumNames(E)` table next to it (the same table the asset loader reads
// enumeration fields with); these helpers turn values into names and back.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Zimra::Tech {

template <class E>
concept NamedEnumeration = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

// The name of a value ("OnLevelLoaded"); empty for a value without a name.
template <NamedEnumeration E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames(E{}))
        if (v == value) return name;
    return {};
}

template <NamedEnumeration E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames(E{}))
        if (n == name) return v;
    return std::nullopt;
}

// Every value of the enumeration, in value order.
template <NamedEnumeration E>
constexpr auto EnumValues() {
    constexpr auto table = EnumNames(E{});
    std::array<E, table.size()> values{};
    for (size_t i = 0; i < table.size(); ++i) values[i] = table[i].first;
    return values;
}

} // namespace Zimra::Tech

#define ZIMRA_ENUM_NAME(Enum, Value) std::pair{Enum::Value, std::string_view(#Value)}
