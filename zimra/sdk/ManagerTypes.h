#pragma once
// The manager classes that can be added to an SDK root by name (the editor's
// "add manager" list; there is no reflection to find them). The SDK's own
// managers are listed here; other modules register theirs at start-up. A
// process-wide registry, like the engine's InvokeRegistry.
//
// A manager that needs companions on its object declares
//     static void AddRequiredComponents(engine::GameObject& go);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace Zimra::Tech {

class ZimraSDK;

class ManagerTypes {
public:
    // Adds the manager to the root (AddManagerOfType) and returns it.
    using Adder = std::function<engine::Component*(ZimraSDK&)>;

    template <class T>
    static T* AddTo(engine::GameObject& go) {
        if constexpr (requires { T::AddRequiredComponents(go); }) T::AddRequiredComponents(go);
        return go.AddComponent<T>();
    }

    // name: the class name ("DBManager"); a later registration replaces an earlier one.
    static void Register(std::string name, Adder adder);
    template <class T, class Root = ZimraSDK>
    static void Register(std::string name) {
        Register(std::move(name), [](Root& root) -> engine::Component* { return root.template AddManagerOfType<T>(); });
    }
    // Null when no type of that name is registered.
    static const Adder* Find(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace Zimra::Tech
