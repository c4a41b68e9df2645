/*
 * Looks a name up in the engine-wide table and builds the object with its factory, or passes the
 * name to the engine's own prefabs when the table has no entry. On either path the caller gets an
 * object with a RectTransform root or an exception. A root that is rejected, or whose factory
 * throws, is destroyed before the exception leaves.
 */
#include "zimra/ui/UiTemplates.h"

#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"

namespace Zimra::Tech {

namespace {
struct UiTemplateTable {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, UiTemplates::Factory, std::less<>> factories;
};
UiTemplateTable& Table() { return engine::Engine::Get().Service<UiTemplateTable>(); }
} // namespace

// Registering a name again replaces its earlier factory.
void UiTemplates::Register(std::string name, Factory factory) { Table().factories[std::move(name)] = std::move(factory); }

bool UiTemplates::Has(std::string_view name) { return Table().factories.find(name) != Table().factories.end(); }

engine::GameObject* UiTemplates::Instantiate(std::string_view name, engine::Transform* parent) {
    auto it = Table().factories.find(name);
    if (it == Table().factories.end()) {
        engine::GameObject* go = engine::Prefabs::Instantiate(name, parent);
        if (!dynamic_cast<engine::ui::RectTransform*>(go->GetTransform())) {
            engine::DestroyImmediate(go);
            throw std::runtime_error("Template \"" + std::string(name) + "\" is not a UI template (no RectTransform root)");
        }
        return go;
    }
    Factory factory = it->second;  // a factory may register more templates
    engine::GameObject* root = nullptr;
    {
        // Awake is held back until this scope closes, so it meets a root the factory has finished
        // filling; a failed root is destroyed while the scope is still open.
        engine::Engine::DeferAwakeScope scope;
        root = engine::GameObject::Create<engine::ui::RectTransform>(std::string(name), parent);
        try {
            factory(*root);
        } catch (...) {
            engine::DestroyImmediate(root);
            throw;
        }
    }
    return root;
}

} // namespace Zimra::Tech
