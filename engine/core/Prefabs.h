#pragma once
// Object templates: registered factories by name. Instantiate builds a fresh
// copy: a root object named after the template, under parent, which the
// factory fills with components and children. Awake/OnEnable of everything it
// built run when the factory returns, by ExecutionOrder.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class Prefabs {
public:
    using Factory = std::function<void(GameObject& root)>;
    // Makes the root's transform; UI templates give a RectTransform.
    using TransformMaker = std::function<std::unique_ptr<Transform>()>;

    static void Register(std::string name, Factory factory, TransformMaker makeTransform = {});
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();

    // Throws std::runtime_error naming the template when it is not registered.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
};

} // namespace engine
