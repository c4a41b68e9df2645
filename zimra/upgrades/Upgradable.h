#pragma once
// The keyed upgradables of the idle-arcade mode. A value's name is its
// saved key ("CASHIER", "STACK_SIZE", ...), so names and values never change.
#include <array>
#include <string_view>

#include "zimra/sdk/EnumText.h"

namespace Zimra::Tech {

enum class Upgradable {
    CASHIER = 0, STYLIST_1 = 1, STYLIST_2 = 2, HAIRCUT_FEMALE = 3, HAIRCUT_MALE = 4, PLAYER = 5, HAIR_DYE = 6,
    STACK_SIZE = 7,
};
constexpr auto EnumNames(Upgradable) {
    using E = Upgradable;
    return std::array{ZIMRA_ENUM_NAME(E, CASHIER),        ZIMRA_ENUM_NAME(E, STYLIST_1),
                      ZIMRA_ENUM_NAME(E, STYLIST_2),      ZIMRA_ENUM_NAME(E, HAIRCUT_FEMALE),
                      ZIMRA_ENUM_NAME(E, HAIRCUT_MALE),   ZIMRA_ENUM_NAME(E, PLAYER),
                      ZIMRA_ENUM_NAME(E, HAIR_DYE),       ZIMRA_ENUM_NAME(E, STACK_SIZE)};
}

enum class GrowthFunction { Exponential = 0, Linear = 1 };
constexpr auto EnumNames(GrowthFunction) {
    using E = GrowthFunction;
    return std::array{ZIMRA_ENUM_NAME(E, Exponential), ZIMRA_ENUM_NAME(E, Linear)};
}

} // namespace Zimra::Tech
