#pragma once
// BlueprintSO: an authoring aid that keeps the layout of repeated
// placeholder objects (a level's station spots, say) in a configuration
// asset. From the asset a preview hierarchy is built under a scene object
// "BlueprintObject", one object per placement; a hand-edited hierarchy can be
// captured back into the asset. The game never calls these operations: the
// authoring tool (popcorn-author blueprint ...) does, and the game loads the
// preview as a scene fragment (SceneFragment.h).
//
//     {"PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "BlueprintSpot"}],
//      "BlueprintConfigs": [{"Placeholder": "Placeholder1", "LocalPostion": [1, 0, 2],
//                            "LocalRotation": [0, 45, 0]}]}
//
// A second placeholder config of one kind is refused at load (and by
// CreateBlueprintInternal for configs made in code). Placements whose kind
// has no config make no object, which shifts the matching of later preview
// objects to placements (by position in the list).
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AssetArchive;
class GameObject;
class Transform;
}

namespace Zimra::Tech {

class BlueprintSO {
public:
    static constexpr const char* BLUEPRINT_OBJECT_NAME = "BlueprintObject";
    // Each placement builds an object (the shipped props have 5).
    static constexpr size_t MAX_PLACEMENTS = 1000;

    enum class Placeholder { Placeholder1 = 0 };

    struct PlaceholderConfig {
        BlueprintSO* SOReference = nullptr;  // the owning asset, set by CreateBlueprintInternal
        Placeholder m_Placeholder = Placeholder::Placeholder1;
        std::string Prefab;  // object template placed for this kind
        void Describe(engine::AssetArchive& a);
    };

    struct Config {
        Placeholder m_Placeholder = Placeholder::Placeholder1;
        engine::Vector3 LocalPostion{0};
        engine::Vector3 LocalRotation{0};  // Euler degrees
        void Describe(engine::AssetArchive& a);
    };

    std::vector<PlaceholderConfig> PlaceHolderConfigs;
    std::vector<Config> BlueprintConfigs;

    // Builds the preview unless the scene already has "BlueprintObject".
    void Init();
    // A fresh "BlueprintObject" with a BlueprintParent, the kind map, and the preview.
    engine::GameObject* CreateBlueprintInternal();
    // One object per placement of a known kind, under parent: world position
    // = parent's frame applied to LocalPostion, local rotation = LocalRotation.
    void GenerateBlueprint(engine::Transform* parent);
    // Moves the i-th preview object to the i-th placement (the asset was edited).
    void UpdatePositions();
    // Destroys "BlueprintObject" at once and builds it again.
    engine::GameObject* RecreateBlueprint();
    // Replaces the placements with the BlueprintPlaceholder components of the
    // active objects below "BlueprintObject", in hierarchy order (kind
    // Placeholder1, their local positions and angles). Without a
    // "BlueprintObject" the placements are kept and false is returned.
    bool GenerateFromScene();
    // The editor's validation hook: the asset was edited.
    void OnValidate();

    const std::vector<engine::Ref<engine::GameObject>>& PlaceholderObjects() const { return m_PlaceholderObjects; }
    engine::Transform* BlueprintRoot() const { return m_BlueprintParent.Get(); }

    void Describe(engine::AssetArchive& a);

private:
    std::map<Placeholder, PlaceholderConfig*> m_PlaceHolderToConfig;
    std::vector<engine::Ref<engine::GameObject>> m_PlaceholderObjects;
    engine::Ref<engine::Transform> m_BlueprintParent;
};

constexpr auto EnumNames(BlueprintSO::Placeholder) {
    return std::array{std::pair{BlueprintSO::Placeholder::Placeholder1, std::string_view("Placeholder1")}};
}

// On the preview root: the asset that built it (not owned).
class BlueprintParent : public engine::Component {
public:
    BlueprintSO* m_BlueprintSO = nullptr;
};

// Marker on each placeholder template, so a hierarchy can be read back.
class BlueprintPlaceholder : public engine::Component {};

// A scene handle on a blueprint asset, by its asset path.
class BlueprintGenerator : public engine::Component {
public:
    std::string m_BluePrint;
};

} // namespace Zimra::Tech
