#pragma once
// SimpleUI: a screen-bound HUD object without behaviour of its own.
#include "zimra/sdk/IUIObject.h"

namespace Zimra::Tech {

class SimpleUI : public IUIObject {};

} // namespace Zimra::Tech
