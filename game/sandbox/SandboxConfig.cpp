/*
 * Maps the sandbox settings to archive fields. The stack, shelf and pile blocks are required; the
 * rest are optional and have starting values in the struct.
 */
#include "game/sandbox/SandboxConfig.h"

#include "engine/assets/AssetArchive.h"

namespace Popcorn::Sandbox {

void SandboxConfig::Describe(engine::AssetArchive& a) {
    a.Required("stack", stack);
    a.Required("shelf", shelf);
    a.Required("pile", pile);
    a.Optional("itemKind", itemKind);
    a.Optional("startPosition", startPosition);
    a.Optional("shelfPosition", shelfPosition);
    a.Optional("deskPosition", deskPosition);
    a.Optional("reach", reach, {.min = 0});
    // Both intervals have a floor above zero, since they pace repeated work.
    a.Optional("restockSeconds", restockSeconds, {.min = 0.01});
    a.Optional("transferSeconds", transferSeconds, {.min = 0.01});
    a.Optional("billsPerItem", billsPerItem, {.min = 0});
    a.Optional("startBills", startBills, {.min = 0});
    a.Optional("moveSpeed", moveSpeed, {.min = 0});
    a.Optional("rotationSpeed", rotationSpeed, {.min = 0});
    // The drag handler divides by its radius and reads zero for one of 0 or less; a minimum of 1
    // stays clear of that.
    a.Optional("dragRadius", dragRadius, {.min = 1});
    a.Optional("props", props);
}

} // namespace Popcorn::Sandbox
