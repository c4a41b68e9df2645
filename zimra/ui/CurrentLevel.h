#pragma once
// The level number of the SDK root's current controller; std::logic_error
// naming the asker when no controller is set.
#include <string_view>

namespace Zimra::Tech {

int CurrentLevelNumber(std::string_view asker);

} // namespace Zimra::Tech
