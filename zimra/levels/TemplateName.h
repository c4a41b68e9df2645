#pragma once
// Load-time check of an object template named by a configuration asset.
#include <string>
#include <string_view>

#include "engine/assets/AssetArchive.h"

namespace Zimra::Tech {

// Fails at `field` of the record being read when no template of that name is
// registered with the running engine. Without a running engine (offline
// tools) there is no registry to ask and the name is taken as written.
void CheckTemplateName(engine::AssetArchive& archive, std::string_view field, const std::string& name);

} // namespace Zimra::Tech
