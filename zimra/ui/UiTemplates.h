#pragma once
// Object templates for UI elements. The engine's templates start from a
// plain Transform, but a UI element must be a RectTransform from the moment
// it exists; a UI template gets a RectTransform root, which its factory fills.
// The registry belongs to the running engine, like the engine's own.
//
//     UiTemplates::Register("Coin", [](engine::GameObject& root) {
//         root.AddComponent<engine::ui::Image>()->SetSprite(coinSprite);
//     });
//     engine::GameObject* coin = UiTemplates::Instantiate("Coin", parent);
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}

namespace Zimra::Tech {

class UiTemplates {
public:
    using Factory = std::function<void(engine::GameObject& root)>;

    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);

    // A fresh copy named after the template, under parent; Awake/OnEnable of
    // what the factory built run when it returns. A name registered only with
    // the engine's templates is built there and must then have a RectTransform
    // root. std::runtime_error naming the template otherwise.
    static engine::GameObject* Instantiate(std::string_view name, engine::Transform* parent);
};

} // namespace Zimra::Tech
