/*
 * Builds object trees from factories kept by name in a table owned by the engine. Instantiate
 * looks the name up, creates the root and hands it to the factory while Awake is deferred; the
 * overload with a pose builds on it.
 */
#include "engine/core/Prefabs.h"

#include <stdexcept>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
auto& Table() { return Engine::Get().Regs().prefabs; }
} // namespace

void Prefabs::Register(std::string name, Factory factory, TransformMaker makeTransform) {
    // Registering a name again replaces its earlier factory.
    Table()[std::move(name)] = {std::move(factory), std::move(makeTransform)};
}
bool Prefabs::Has(std::string_view name) { return Table().find(name) != Table().end(); }
void Prefabs::Clear() { Table().clear(); }

std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Table()) out.push_back(name);
    return out;
}

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
    auto it = Table().find(name);
    if (it == Table().end()) throw std::runtime_error("Unknown template \"" + std::string(name) + "\"");
    auto entry = it->second;  // a factory may register more templates
    GameObject* root = nullptr;
    {
        Engine::DeferAwakeScope scope;
        root = GameObject::CreateWith(std::string(name), parent,
                                      entry.makeTransform ? entry.makeTransform() : std::make_unique<Transform>());
        try {
            entry.factory(*root);
        } catch (...) {
            // Destroys the half-built root before the scope closes, so it is gone when held-back
            // Awakes are released.
            DestroyImmediate(root);
            throw;
        }
    }
    return root;
}

GameObject* Prefabs::Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    GameObject* root = Instantiate(name, parent);
    // Set after the build, so it overrides the factory's pose; Awake code must not count on it.
    root->GetTransform()->SetPositionAndRotation(position, rotation);
    return root;
}

} // namespace engine
