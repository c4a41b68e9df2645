/*
 * Activates the celebration object, doing nothing when none is assigned.
 */
#include "game/popcorn/Finish.h"

namespace Popcorn {

void Finish::Done() {
    if (particles) particles->SetActive(true);
}

} // namespace Popcorn
