#pragma once
// The registry behind ZimraSDK and BaseGameManager: the manager components of
// a list of child objects, in list order, and a map by concrete type.
//
// A child without a manager, a destroyed entry, or a second manager of a
// concrete type already registered is logged as an error naming the object
// and the type, and skipped; the other children are still registered, so one
// authoring slip does not leave every later manager unregistered.
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include "zimra/sdk/TypeKey.h"
#include "zimra/sdk/TypeName.h"

namespace Zimra::Tech {

template <class IBase>
class ManagerTable {
public:
    struct Entry {
        engine::Ref<engine::Component> component;
        IBase* manager = nullptr;
        // The manager while its component lives.
        IBase* Get() const { return component ? manager : nullptr; }
    };

    void Clear() {
        m_Ordered.clear();
        m_ByType.clear();
        m_Cache.clear();
    }

    // owner names the registry in log lines ("ZimraSDK").
    void Register(const std::vector<engine::Ref<engine::Transform>>& transforms, std::string_view owner) {
        const std::string interfaceName = ShortTypeName<IBase>();
        for (size_t i = 0; i < transforms.size(); ++i) {
            engine::Transform* t = transforms[i].Get();
            if (!t) {
                engine::Log::Error(std::string(owner) + ": manager entry " + std::to_string(i) +
                                   " refers to no object; skipped");
                continue;
            }
            engine::GameObject* go = t->GetGameObject();
            IBase* manager = go->GetComponent<IBase>();
            auto* component = dynamic_cast<engine::Component*>(manager);
            if (!component) {
                engine::Log::Error(std::string(owner) + ": \"" + go->GetPath() + "\" carries no " + interfaceName +
                                   " component; skipped");
                continue;
            }
            const std::type_index type(typeid(*component));
            auto [it, added] = m_ByType.try_emplace(type, Entry{component, manager});
            if (!added) {
                const engine::Component* first = it->second.component.Get();
                engine::Log::Error(std::string(owner) + ": \"" + go->GetPath() + "\" holds a second " +
                                   ShortTypeName(typeid(*component)) + " (the first is on \"" +
                                   (first ? first->GetGameObject()->GetPath() : std::string("?")) +
                                   "\"); skipped");
                continue;
            }
            m_Ordered.push_back(Entry{component, manager});
        }
    }

    // The manager registered under exactly type T, or null.
    template <class T>
    T* Find() const {
        engine::Component* component = Cached(detail::KeyOf<T>(), typeid(T));
        if constexpr (std::is_base_of_v<engine::Component, T>) return static_cast<T*>(component);
        else return dynamic_cast<T*>(component);
    }

    const std::vector<Entry>& Ordered() const { return m_Ordered; }
    size_t Count() const { return m_Ordered.size(); }

private:
    // Lookups by type name hash a text; the types asked for are remembered
    // by their key address instead (a short list, scanned).
    engine::Component* Cached(const void* key, const std::type_info& type) const {
        for (const auto& [k, entry] : m_Cache)
            if (k == key) return entry.component.Get();
        auto it = m_ByType.find(std::type_index(type));
        m_Cache.emplace_back(key, it == m_ByType.end() ? Entry{} : it->second);
        return m_Cache.back().second.component.Get();
    }

    std::vector<Entry> m_Ordered;
    std::unordered_map<std::type_index, Entry> m_ByType;
    mutable std::vector<std::pair<const void*, Entry>> m_Cache;
};

} // namespace Zimra::Tech
