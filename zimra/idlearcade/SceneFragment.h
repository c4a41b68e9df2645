#pragma once
// A scene fragment: a small hierarchy of objects kept as JSON, built into the
// running scene and captured back from it. Blueprint previews are written in
// this form, so level designers can edit them by hand and the game can load
// them.
//
//     {"name": "BlueprintObject", "children": [
//         {"name": "Spot", "template": "BlueprintSpot",
//          "localPosition": [2, 0, 1], "localRotation": [0, 90, 0]}
//     ]}
//
// A node with a template is an instance of that object template (renamed to
// the node's name); without one it is an empty object. Rotations are local
// Euler angles in degrees; "active" defaults to true, "localScale" to 1.
// Capturing writes the objects the fragment made (each carries a
// SceneFragmentObject marker) and skips what their templates built inside
// them, so a captured fragment builds the same hierarchy again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AssetArchive;
class GameObject;
class Transform;
}

namespace Zimra::Tech {

struct SceneFragmentNode {
    // Every node builds an object (the shipped props have 6).
    static constexpr size_t MAX_NODES = 10000;
    // Local positions (metres) and scales stay within this (the shipped props
    // lie within 10 m); beyond it transforms overflow. Blueprints keep it too.
    static constexpr double MAX_PLACEMENT = 10000;

    std::string name;
    std::string templateName;  // "template" in JSON; empty: a plain object
    bool active = true;
    engine::Vector3 localPosition{0};
    engine::Vector3 localRotation{0};
    engine::Vector3 localScale{1};
    std::vector<SceneFragmentNode> children;

    void Describe(engine::AssetArchive& a);
};

// Marks an object made from a fragment node (or for one, by a blueprint).
class SceneFragmentObject : public engine::Component {
public:
    std::string m_TemplateName;
};

// Builds the node under parent (null: the scene root) and returns its root.
// An unknown template throws std::runtime_error naming it.
engine::GameObject* BuildSceneFragment(const SceneFragmentNode& node, engine::Transform* parent);
// An instance of a template marked as a fragment object, under parent.
engine::GameObject* InstantiateFragmentObject(const std::string& templateName, engine::Transform* parent);
// The fragment of root and the fragment objects below it.
SceneFragmentNode CaptureSceneFragment(const engine::Transform& root);

// Captured values rounded to 1e-4, so a hand-placed 90 degrees is not
// stored as 89.99999, and without negative zeros; angles also into (-180, 180].
engine::Vector3 TidyCaptured(engine::Vector3 v);
engine::Vector3 TidyAngles(engine::Vector3 degrees);

// JSON text and back; `file` names the text in errors (AssetError).
SceneFragmentNode ParseSceneFragment(const std::string& text, const std::string& file);
std::string SceneFragmentText(const SceneFragmentNode& node);

} // namespace Zimra::Tech
