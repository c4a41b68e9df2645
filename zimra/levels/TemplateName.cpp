/*
 * Checks a template name against the registered prefabs, but only while an archive is being read
 * and an engine is running.
 */
#include "zimra/levels/TemplateName.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

void CheckTemplateName(engine::AssetArchive& archive, std::string_view field, const std::string& name) {
    if (!archive.IsReading() || !engine::Engine::TryGet()) return;
    if (!engine::Prefabs::Has(name)) archive.Fail(field, "unknown template \"" + name + "\"");
}

} // namespace Zimra::Tech
