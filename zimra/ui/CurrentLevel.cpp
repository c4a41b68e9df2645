/*
 * Fetches the level number for labels through the controller set at that moment; nothing is
 * cached, so a changed controller counts at once.
 */
#include "zimra/ui/CurrentLevel.h"

#include <stdexcept>
#include <string>

#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

int CurrentLevelNumber(std::string_view asker) {
    IGameController* controller = ZimraSDK::Instance()->Controller();
    if (!controller) throw std::logic_error(std::string(asker) + ": no level controller is set");
    return controller->CurrentLevelNumber();
}

} // namespace Zimra::Tech
