#pragma once
// The shared materials of the running game by name, one table per engine:
// the content registers its materials, and configuration assets (palettes)
// name them. Materials are shared, so writing a property recolours every
// renderer that uses one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace Zimra::Tech {

class SharedMaterials {
public:
    // A later registration of a name replaces the earlier one.
    static void Register(std::shared_ptr<engine::Material> material);
    static void Register(std::string name, std::shared_ptr<engine::Material> material);
    // Null when no material of that name is registered.
    static std::shared_ptr<engine::Material> Find(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace Zimra::Tech
