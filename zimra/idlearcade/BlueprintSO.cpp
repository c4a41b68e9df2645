/*
 * Turns a list of placements into preview objects and back. CreateBlueprintInternal makes the root
 * and maps each kind to its config, then GenerateBlueprint instantiates that config's template for
 * the placements. The copies are remembered in order, so that UpdatePositions can move them after
 * an edit, while GenerateFromScene rewrites the placements from the objects under the root.
 */
#include "zimra/idlearcade/BlueprintSO.h"

#include <stdexcept>

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/SceneFragment.h"
#include "zimra/levels/TemplateName.h"

namespace Zimra::Tech {

using engine::GameObject;
using engine::Transform;

void BlueprintSO::PlaceholderConfig::Describe(engine::AssetArchive& a) {
    a.Required("Placeholder", m_Placeholder);
    a.Required("Prefab", Prefab, {.minCount = 1});
    if (a.IsReading()) CheckTemplateName(a, "Prefab", Prefab);
}

void BlueprintSO::Config::Describe(engine::AssetArchive& a) {
    a.Required("Placeholder", m_Placeholder);
    a.Optional("LocalPostion", LocalPostion,
               {.min = -SceneFragmentNode::MAX_PLACEMENT, .max = SceneFragmentNode::MAX_PLACEMENT});
    a.Optional("LocalRotation", LocalRotation);
}

void BlueprintSO::Describe(engine::AssetArchive& a) {
    a.Optional("PlaceHolderConfigs", PlaceHolderConfigs);
    a.Optional("BlueprintConfigs", BlueprintConfigs, {.maxCount = MAX_PLACEMENTS});
    if (!a.IsReading()) return;
    // Compares each entry with the earlier ones, so the later of two is reported: with entries 0
    // and 2 of one kind, the failure is placed at entry 2 and names entry 0.
    for (size_t i = 0; i < PlaceHolderConfigs.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (PlaceHolderConfigs[j].m_Placeholder == PlaceHolderConfigs[i].m_Placeholder) {
                engine::AssetArchive::PathScope list(a, "PlaceHolderConfigs");
                engine::AssetArchive::PathScope entry(a, i);
                a.Fail("Placeholder", "a second config for this kind (entry " + std::to_string(j) + " has it already)");
            }
}

void BlueprintSO::Init() {
    if (!GameObject::Find(BLUEPRINT_OBJECT_NAME)) CreateBlueprintInternal();
}

// Does not look for an existing root; Init and RecreateBlueprint deal with that before calling.
GameObject* BlueprintSO::CreateBlueprintInternal() {
    GameObject* root = GameObject::Create(BLUEPRINT_OBJECT_NAME);
    m_BlueprintParent = root->GetTransform();
    root->AddComponent<BlueprintParent>()->m_BlueprintSO = this;
    m_PlaceholderObjects.clear();
    m_PlaceHolderToConfig.clear();
    for (PlaceholderConfig& config : PlaceHolderConfigs) {
        config.SOReference = this;
        // The map points into PlaceHolderConfigs, so adding or removing configs can leave its
        // pointers stale until the next call rebuilds it. emplace keeps the first entry of a kind
        // and reports the second, which is refused.
        if (!m_PlaceHolderToConfig.emplace(config.m_Placeholder, &config).second)
            throw std::invalid_argument("blueprint: a second placeholder config for kind " +
                                        std::to_string(int(config.m_Placeholder)));
    }
    GenerateBlueprint(m_BlueprintParent.Get());
    return root;
}

void BlueprintSO::GenerateBlueprint(Transform* parent) {
    for (const Config& placement : BlueprintConfigs) {
        auto it = m_PlaceHolderToConfig.find(placement.m_Placeholder);
        if (it == m_PlaceHolderToConfig.end()) continue;
        GameObject* copy = InstantiateFragmentObject(it->second->Prefab, parent);
        // With an unrotated, unscaled parent at (10, 0, 0), a LocalPostion of (1, 0, 2) lands at
        // world (11, 0, 2).
        copy->GetTransform()->SetPosition(parent->TransformPoint(placement.LocalPostion));
        copy->GetTransform()->SetLocalEulerAngles(placement.LocalRotation);
        m_PlaceholderObjects.emplace_back(copy);
    }
}

void BlueprintSO::UpdatePositions() {
    Transform* parent = m_BlueprintParent.Get();
    if (!parent) return;
    // The lists can differ in length after an edit: an added placement gets no object until the
    // preview is rebuilt, and objects beyond the last placement stay where they are.
    for (size_t i = 0; i < m_PlaceholderObjects.size() && i < BlueprintConfigs.size(); ++i) {
        GameObject* go = m_PlaceholderObjects[i].Get();
        // A deleted object keeps its slot in the list, so the ones after it still match their
        // placements.
        if (!go) continue;
        go->GetTransform()->SetPosition(parent->TransformPoint(BlueprintConfigs[i].LocalPostion));
        go->GetTransform()->SetLocalEulerAngles(BlueprintConfigs[i].LocalRotation);
    }
}

void BlueprintSO::OnValidate() {
    if (!m_PlaceholderObjects.empty()) UpdatePositions();
}

GameObject* BlueprintSO::RecreateBlueprint() {
    // Destroyed at once, so the old root is gone before another of the same name is created.
    if (GameObject* old = GameObject::Find(BLUEPRINT_OBJECT_NAME)) engine::DestroyImmediate(old);
    return CreateBlueprintInternal();
}

bool BlueprintSO::GenerateFromScene() {
    GameObject* root = GameObject::Find(BLUEPRINT_OBJECT_NAME);
    if (!root) return false;
    // Gathered apart and moved in at the end. A root without markers leaves the placements empty.
    std::vector<Config> captured;
    for (Transform* child : root->GetTransform()->Children())
        for (BlueprintPlaceholder* p : child->GetGameObject()->GetComponentsInChildren<BlueprintPlaceholder>()) {
            Transform* t = p->GetTransform();
            captured.push_back({Placeholder::Placeholder1, TidyCaptured(t->LocalPosition()), TidyAngles(t->LocalEulerAngles())});
        }
    BlueprintConfigs = std::move(captured);
    return true;
}

} // namespace Zimra::Tech
