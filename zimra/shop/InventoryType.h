#pragma once
// The shop's tabs; a value's name is its tab label.
#include <array>

#include "zimra/sdk/EnumText.h"

namespace Zimra::Tech {

enum class InventoryType { BASIC = 0, EPIC = 1 };
constexpr auto EnumNames(InventoryType) {
    using E = InventoryType;
    return std::array{ZIMRA_ENUM_NAME(E, BASIC), ZIMRA_ENUM_NAME(E, EPIC)};
}

} // namespace Zimra::Tech
