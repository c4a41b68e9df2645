/*
 * Hands the group to EnableDisableBatch whenever this component is enabled or disabled, keeping no
 * other state.
 */
#include "game/popcorn/ScreenGroup.h"

#include "zimra/effects/EnableDisableBatch.h"

namespace Popcorn {

void ScreenGroup::OnEnable() { Zimra::Tech::EnableDisableBatch::enableBatch(m_Group); }

void ScreenGroup::OnDisable() { Zimra::Tech::EnableDisableBatch::disableBatch(m_Group); }

} // namespace Popcorn
