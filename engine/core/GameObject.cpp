/*
 * Holds the GameObject code that needs the full Engine. Creation, attachment, activation and
 * destruction are forwarded to the current engine, which owns the objects. The lookups walk the
 * roots of the loaded scenes; their callback returns true to go on to the next root and false to
 * stop. They pass over objects that are inactive in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : m_Name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    return Engine::Get().NewObject(std::move(name), parent, std::move(transform));
}

void GameObject::Attach(std::unique_ptr<Component> c, std::type_index type, int order, uint8_t callbacks) {
    Engine::Get().AttachComponent(this, std::move(c), type, order, callbacks);
}

void GameObject::SetActive(bool active) { Engine::Get().SetActive(this, active); }

void GameObject::SetLayer(int layer) {
    // Checked before anything is written, so a bad layer throws and leaves the old one in place.
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer " + std::to_string(layer) + " of \"" + GetPath() + "\" is outside 0..31");
    // Setting the same layer again must not raise the settings version, or systems would re-read
    // their copies for nothing.
    if (layer == m_Layer) return;
    m_Layer = layer;
    Engine::Get().ObjectSettingsChanged();
}

std::string GameObject::GetPath() const {
    std::string path = m_Name;
    // Walks up and prepends each parent: for C under B under A the path grows from C to B/C to
    // A/B/C.
    for (const Transform* t = m_Transform->GetParent(); t; t = t->GetParent())
        path = t->GetGameObject()->m_Name + "/" + path;
    return path;
}

namespace {
GameObject* FindDepthFirst(GameObject* go, std::string_view name) {
    // An inactive object ends the search of its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (!go->ActiveInHierarchy()) return nullptr;
    if (go->GetName() == name) return go;
    for (Transform* c : go->GetTransform()->Children())
        if (GameObject* hit = FindDepthFirst(c->GetGameObject(), name)) return hit;
    return nullptr;
}

void CollectTagged(GameObject* go, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    // With firstOnly set, a non-empty out makes the remaining calls return at once, so out gets at
    // most one object.
    if (!go->ActiveInHierarchy() || (firstOnly && !out.empty())) return;
    if (go->CompareTag(tag)) out.push_back(go);
    for (Transform* c : go->GetTransform()->Children()) CollectTagged(c->GetGameObject(), tag, out, firstOnly);
}
} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* hit = nullptr;
    size_t slash = nameOrPath.find('/');
    // "A/B/C" splits into head "A", which must name a root, and rest "B/C", which is looked up
    // from that root's transform.
    if (slash != std::string_view::npos) {
        std::string_view head = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
        Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
            // Roots may share a name, so a miss under one goes on to the next.
            if (root->GetName() != head || !root->ActiveInHierarchy()) return true;
            Transform* t = root->GetTransform()->Find(rest);
            if (t && t->GetGameObject()->ActiveInHierarchy()) hit = t->GetGameObject();
            return hit == nullptr;
        });
        return hit;
    }
    Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
        hit = FindDepthFirst(root, nameOrPath);
        return hit == nullptr;
    });
    return hit;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
        CollectTagged(root, tag, out, true);
        return out.empty();
    });
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
        CollectTagged(root, tag, out, false);
        return true;
    });
    return out;
}

// Null is ignored here and in the functions below, so callers need no check of their own.
void Destroy(GameObject* object, float delaySeconds) {
    if (object) Engine::Get().QueueDestroy(object, delaySeconds);
}
void Destroy(Component* component) {
    if (component) Engine::Get().QueueDestroy(component);
}
void DestroyImmediate(GameObject* object) {
    if (object) Engine::Get().DestroyNow(object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::Get().DestroyNow(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Get().MakePersistent(object);
}

} // namespace engine
