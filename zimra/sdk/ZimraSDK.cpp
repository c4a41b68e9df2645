/*
 * Creates the root, registers its managers and initialises them in order. The authoring helpers
 * add child objects, and RefreshManagersList turns those into the list that Setup registers. That
 * list therefore has to be complete before Setup runs, as children added later are not registered
 * by a refresh alone.
 */
#include "zimra/sdk/ZimraSDK.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/ParticleManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/UIManager.h"

namespace Zimra::Tech {

ZimraSDK* ZimraSDK::Build(const std::function<void(ZimraSDK&)>& author) {
    // Holds the awakes back until this function returns. Without it Setup would run before author
    // had filled in the managers and m_InitOnAwake.
    engine::Engine::DeferAwakeScope awakes;
    ZimraSDK* root = engine::GameObject::Create("ZimraSDK")->AddComponent<ZimraSDK>();
    if (author) author(*root);
    return root;
}

void ZimraSDK::Setup() {
    if (m_IsSDKInitialized) return;
    // Set before Init, so a second Setup does nothing even if a manager's Init threw.
    m_IsSDKInitialized = true;
    m_Managers.Clear();
    m_Managers.Register(m_ManagerTransforms, "ZimraSDK");
    if (m_InitOnAwake) Init();
}

void ZimraSDK::Init() {
    for (const auto& entry : m_Managers.Ordered()) {
        IZimraManager* manager = entry.Get();
        if (!manager) continue;
        try {
            manager->Init();
        } catch (...) {
            // Managers later in the order rely on this one: nothing can be played.
            auto* component = dynamic_cast<engine::Component*>(manager);
            engine::Engine::Get().ReportFatalError("ZimraSDK: " + (component ? component->ClassName() : std::string("a manager")) +
                                                   ".Init failed: " + engine::CurrentExceptionText());
            throw;
        }
    }
}

std::vector<IZimraManager*> ZimraSDK::OrderedManagers() const {
    std::vector<IZimraManager*> out;
    for (const auto& entry : m_Managers.Ordered())
        if (IZimraManager* manager = entry.Get()) out.push_back(manager);
    return out;
}

void ZimraSDK::RefreshManagersList() {
    m_ManagerTransforms.clear();
    for (engine::Transform* child : GetTransform()->Children()) {
        engine::GameObject* go = child->GetGameObject();
        // A child that is inactive at this moment is left out and so does not get registered.
        if (go->ActiveSelf() && go->GetComponent<IZimraManager>()) m_ManagerTransforms.emplace_back(child);
    }
}

void ZimraSDK::AddManager() {
    const ManagerTypes::Adder* adder = ManagerTypes::Find(ManagerToAdd);
    if (!adder) {
        engine::Log::Error("ZimraSDK: no manager type named \"" + ManagerToAdd + "\"");
        // The list is left as it was when the name is unknown.
        return;
    }
    (*adder)(*this);
    RefreshManagersList();
}

// The order of the calls sets the child order, and through it the order of Init. A manager that
// already exists is not added twice, but it keeps its present place among the children.
void ZimraSDK::AddAllNecessaryManagers() {
    AddManagerOfType<DBManager>();
    AddManagerOfType<UIManager>();
    AddManagerOfType<EventManager>();
    AddManagerOfType<CurrencyManager>();
    AddManagerOfType<SettingsManager>();
    AddManagerOfType<HapticManager>();
    AddManagerOfType<ParticleManager>();
    RefreshManagersList();
}

} // namespace Zimra::Tech
