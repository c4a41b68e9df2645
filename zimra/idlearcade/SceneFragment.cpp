/*
 * Turns a tree of fragment nodes into scene objects and back, and reads and writes that tree as
 * JSON text. Building and capturing both recurse from parent to child. The SceneFragmentObject
 * component ties them together: building puts one on every object it makes, and capturing descends
 * only into children that carry one. Captured transforms are tidied so that small float errors do
 * not reach the file.
 */
#include "zimra/idlearcade/SceneFragment.h"

#include <cmath>

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

using engine::GameObject;
using engine::Transform;

namespace {

// The node itself counts, so a node without children gives 1.
size_t NodeCount(const SceneFragmentNode& node) {
    size_t count = 1;
    for (const SceneFragmentNode& child : node.children) count += NodeCount(child);
    return count;
}

} // namespace

// One routine serves both directions: when reading, every field is offered to the archive; when
// writing, most fields at their default are skipped.
void SceneFragmentNode::Describe(engine::AssetArchive& a) {
    // Written files leave out what is at its default, so they stay short to edit.
    const bool r = a.IsReading();
    a.Required("name", name, {.minCount = 1});
    if (r || !templateName.empty()) a.Optional("template", templateName);
    if (r || !active) a.Optional("active", active);
    const engine::FieldOptions placement{.min = -MAX_PLACEMENT, .max = MAX_PLACEMENT};
    a.Optional("localPosition", localPosition, placement);
    if (r || localRotation != engine::Vector3(0)) a.Optional("localRotation", localRotation);
    if (r || localScale != engine::Vector3(1)) a.Optional("localScale", localScale, placement);
    if (r || !children.empty()) a.Optional("children", children);
    if (r && NodeCount(*this) > SceneFragmentNode::MAX_NODES)
        a.Fail("children", "the fragment holds more than " + std::to_string(SceneFragmentNode::MAX_NODES) + " nodes");
}

engine::Vector3 TidyCaptured(engine::Vector3 v) {
    // Scaling by 10000 and rounding turns 89.99999 into 90. Adding 0.0f changes a negative zero
    // into a plain zero.
    for (int i = 0; i < 3; ++i) v[i] = std::round(v[i] * 10000.0f) / 10000.0f + 0.0f;
    return v;
}

engine::Vector3 TidyAngles(engine::Vector3 degrees) {
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign and leaves a value between -360 and 360, so one correction is
        // enough: 270 becomes -90, -270 becomes 90, and -180 becomes 180.
        float a = std::fmod(degrees[i], 360.0f);
        if (a > 180.0f) a -= 360.0f;
        if (a <= -180.0f) a += 360.0f;
        degrees[i] = a;
    }
    degrees = TidyCaptured(degrees);
    // Rounding can take -179.99998 to -180: the same turn as 180, which a
    // capture of the built fragment gives. One form for both.
    for (int i = 0; i < 3; ++i)
        if (degrees[i] <= -180.0f) degrees[i] += 360.0f;
    return degrees;
}

GameObject* InstantiateFragmentObject(const std::string& templateName, Transform* parent) {
    GameObject* go = engine::Prefabs::Instantiate(templateName, parent);
    // The template name is stored on the marker because CaptureSceneFragment reads it from there.
    go->AddComponent<SceneFragmentObject>()->m_TemplateName = templateName;
    return go;
}

GameObject* BuildSceneFragment(const SceneFragmentNode& node, Transform* parent) {
    GameObject* go = nullptr;
    if (node.templateName.empty()) {
        go = GameObject::Create(node.name, parent);
        go->AddComponent<SceneFragmentObject>();
    } else {
        go = InstantiateFragmentObject(node.templateName, parent);
        go->SetName(node.name);
    }
    Transform* t = go->GetTransform();
    t->SetLocalPosition(node.localPosition);
    t->SetLocalEulerAngles(node.localRotation);
    t->SetLocalScale(node.localScale);
    for (const SceneFragmentNode& child : node.children) BuildSceneFragment(child, t);
    // Set last, once the whole subtree below has been built.
    go->SetActive(node.active);
    return go;
}

SceneFragmentNode CaptureSceneFragment(const Transform& root) {
    SceneFragmentNode node;
    const GameObject* go = root.GetGameObject();
    node.name = go->GetName();
    // With no marker, or one with an empty name, the node is captured as a plain object.
    if (auto* marker = go->GetComponent<SceneFragmentObject>()) node.templateName = marker->m_TemplateName;
    node.active = go->ActiveSelf();
    node.localPosition = TidyCaptured(root.LocalPosition());
    node.localRotation = TidyAngles(root.LocalEulerAngles());
    node.localScale = TidyCaptured(root.LocalScale());
    // A child without the marker is skipped together with everything below it, even marked objects
    // deeper down.
    for (Transform* child : root.Children())
        if (child->GetGameObject()->GetComponent<SceneFragmentObject>())
            node.children.push_back(CaptureSceneFragment(*child));
    return node;
}

SceneFragmentNode ParseSceneFragment(const std::string& text, const std::string& file) {
    return engine::AssetArchive::ReadText<SceneFragmentNode>(text, file);
}

// Indented by two spaces and ended with a newline.
std::string SceneFragmentText(const SceneFragmentNode& node) {
    return engine::AssetArchive::Write(node).dump(2) + "\n";
}

} // namespace Zimra::Tech
