#pragma once
// ZimraSDK: the persistent root of the framework. Its child objects each
// carry one manager (an IZimraManager component); m_ManagerTransforms lists
// them in child order. On creation (Setup, once) the root registers them in
// that order, by concrete type, and with m_InitOnAwake calls Init on each in
// that order. Everyone else reaches a manager through
// ZimraSDK::Instance()->GetManager<T>() and the current level controller
// through Controller().
//
// The root runs before every other component of its scene (ExecutionOrder),
// so the registry exists and every manager has had Init before other
// components' Awake, OnEnable or Start. A root placed in a later scene finds
// one recorded and destroys itself, managers and all.
//
// Building a root in code: awakes must wait until the children exist, so
// build it inside a scene builder or with Build():
//
//     ZimraSDK::Build([](ZimraSDK& root) {
//         root.m_InitOnAwake = true;
//         root.AddAllNecessaryManagers();
//         root.AddManagerOfType<AdsManager>();
//         root.RefreshManagersList();
//     });
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/sdk/InterfaceRef.h"
#include "zimra/sdk/ManagerTable.h"
#include "zimra/sdk/ManagerTypes.h"
#include "zimra/sdk/ModuleConfig.h"
#include "zimra/sdk/SingletonInstance.h"

namespace Zimra::Tech {

class ZimraSDK final : public SingletonInstance<ZimraSDK> {
public:
    static constexpr int ExecutionOrder = -10000;

    // Authored (set by the scene builder).
    std::shared_ptr<const ZimraSDKModuleConfig> m_ZimraSDKConfiguration;
    bool m_InitOnAwake = false;
    std::vector<engine::Ref<engine::Transform>> m_ManagerTransforms;
    std::string ManagerToAdd;

    // Creates a root object "ZimraSDK" with this component, lets `author` fill
    // it, then runs the awakes (the root's first). Returns the new root; it is
    // already destroyed when another root was recorded.
    static ZimraSDK* Build(const std::function<void(ZimraSDK&)>& author);

    // The manager registered under exactly type T; a base class or an
    // interface of a manager finds nothing.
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

    IGameController* Controller() const { return m_Controller.Get(); }
    void SetController(IGameController* controller) { m_Controller = controller; }
    // Controller as a T; null without a controller; std::bad_cast when it is another type.
    template <class T>
    T* GetGameController() const {
        IGameController* controller = Controller();
        if (!controller) return nullptr;
        T* typed = dynamic_cast<T*>(controller);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    // Init of every registered manager, in order.
    void Init();
    // Registers the managers (once per root) and, with m_InitOnAwake, runs Init.
    void Setup() override;
    bool IsSDKInitialized() const { return m_IsSDKInitialized; }
    std::vector<IZimraManager*> OrderedManagers() const;

    // Authoring helpers (an editor's work, done in code by scene builders).
    // The active direct children that carry a manager, in child order.
    void RefreshManagersList();
    // A child named after T with a T, unless a T already exists below the root.
    template <class T>
    T* AddManagerOfType() {
        if (T* existing = GetComponentInChildren<T>(true)) return existing;
        engine::GameObject* go = engine::GameObject::Create(ShortTypeName<T>(), GetTransform());
        return ManagerTypes::AddTo<T>(*go);
    }
    // AddManagerOfType for the registered type named ManagerToAdd, then RefreshManagersList.
    void AddManager();
    // The default set in the default child order: DBManager, UIManager,
    // EventManager, CurrencyManager, SettingsManager, HapticManager,
    // ParticleManager; then RefreshManagersList.
    void AddAllNecessaryManagers();
    std::vector<std::string> GetFilteredTypeList() const { return ManagerTypes::Names(); }
    void LoadConfiguration() {}

private:
    bool m_IsSDKInitialized = false;
    // m_OrderedManagers and m_ManagerDict.
    ManagerTable<IZimraManager> m_Managers;
    InterfaceRef<IGameController> m_Controller;
};

} // namespace Zimra::Tech
