#pragma once
// BaseGameManager: a second, simpler manager registry (scene-local, a
// SingletonMB). On creation it registers the IManager components of
// m_ManagerTransforms in order (skipping, with an error, children without one
// and second managers of a type), calls its own OnAwake, then each manager's
// OnAwake in order. GameManager is the concrete one.
#include <string>
#include <vector>

#include "engine/core/Transform.h"

#include "zimra/sdk/ManagerTable.h"
#include "zimra/sdk/SingletonMB.h"

namespace Zimra::Tech {

class IManager {
public:
    virtual ~IManager() = default;
    virtual void OnAwake() = 0;
};

class BaseGameManager : public SingletonMB<BaseGameManager> {
public:
    // Authored.
    std::vector<engine::Ref<engine::Transform>> m_ManagerTransforms;
    std::string ManagerToAdd;

    void Awake() override;
    virtual void OnAwake() = 0;

    template <class T>
    T* GetManager() const {
        return m_Managers.template Find<T>();
    }
    template <class T>
    bool TryGetManager(T*& component) const {
        component = GetManager<T>();
        return component != nullptr;
    }
    template <class T>
    bool HasManager() const {
        return GetManager<T>() != nullptr;
    }

    // The active direct children that carry an IManager, in child order.
    void RefreshManagersList();
    // A child named after T with a T, unless a T already exists below.
    template <class T>
    T* AddManagerOfType() {
        if (T* existing = GetComponentInChildren<T>(true)) return existing;
        return engine::GameObject::Create(ShortTypeName<T>(), GetTransform())->template AddComponent<T>();
    }

    bool IsSDKInitialized() const { return m_IsSDKInitialized; }

private:
    bool m_IsSDKInitialized = false;
    ManagerTable<IManager> m_Managers;
};

class GameManager : public BaseGameManager {
public:
    void OnAwake() override {}
};

} // namespace Zimra::Tech
