/*
 * Keeps a name-to-material map in an engine service, so registration and lookup share the running
 * engine's table. Both Register overloads refuse a null material, so a null from Find means the
 * name is absent.
 */
#include "zimra/sdk/SharedMaterials.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace Zimra::Tech {

namespace {
struct MaterialTable {
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> byName;
};
MaterialTable& Table() { return engine::Engine::Get().Service<MaterialTable>(); }
} // namespace

void SharedMaterials::Register(std::shared_ptr<engine::Material> material) {
    if (!material) throw std::invalid_argument("SharedMaterials: no material given");
    // The name is taken before the pointer is moved away in the next call.
    std::string name = material->Name();
    Register(std::move(name), std::move(material));
}

void SharedMaterials::Register(std::string name, std::shared_ptr<engine::Material> material) {
    if (!material) throw std::invalid_argument("SharedMaterials: no material given for \"" + name + "\"");
    Table().byName.insert_or_assign(std::move(name), std::move(material));
}

std::shared_ptr<engine::Material> SharedMaterials::Find(std::string_view name) {
    auto& table = Table().byName;
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

std::vector<std::string> SharedMaterials::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, material] : Table().byName) names.push_back(name);
    return names;
}

} // namespace Zimra::Tech
