/*
 * Checks that a blueprint asset, the preview objects built from it and the text form of a scene
 * fragment carry the same layout in every direction. Configs read from JSON become children of a
 * BlueprintObject root, and a capture reads those children back into the configs. A fragment takes
 * the same hierarchy through text and builds it again. The preview is found by its name in the
 * scene, so each test keeps one root at a time. Malformed assets must fail with the file and field
 * at fault.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Core.h"
#include "zimra/idlearcade/BlueprintSO.h"
#include "zimra/idlearcade/SceneFragment.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// Each axis is compared on its own, so a failure tells which one is off. The tolerance allows for
// rounding when angles are read back from a transform.
void ExpectVec(const Vector3& got, const Vector3& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

struct BlueprintFixture : ::testing::Test {
    // Declared before the driver, which holds a reference to it: members are built in this order
    // and destroyed in reverse.
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    BlueprintFixture() {
        // A placeholder template with a child of its own, which captures must skip.
        Prefabs::Register("Spot", [](GameObject& root) {
            // This component marks an object as a placement; the Marker child has none.
            root.AddComponent<BlueprintPlaceholder>();
            GameObject::Create("Marker", root.GetTransform())->GetTransform()->SetLocalPosition({0, 1, 0});
        });
    }
    // The preview keeps the address of the blueprint it was built from, so the caller must hold
    // the result in one place while a preview exists.
    static BlueprintSO TwoSpots() {
        // The second placement gives no rotation, which the reader accepts. The key LocalPostion
        // is spelled as the field is.
        return AssetArchive::ReadText<BlueprintSO>(R"({
            "PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "Spot"}],
            "BlueprintConfigs": [
                {"Placeholder": "Placeholder1", "LocalPostion": [1, 0, 2], "LocalRotation": [0, 90, 0]},
                {"Placeholder": "Placeholder1", "LocalPostion": [-3, 0, 0]}
            ]})", "spots.json");
    }
};

TEST_F(BlueprintFixture, BuildsOnePreviewObjectPerPlacementAndFollowsEdits) {
    BlueprintSO blueprint = TwoSpots();
    blueprint.Init();
    GameObject* root = GameObject::Find("BlueprintObject");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<BlueprintParent>()->m_BlueprintSO, &blueprint);
    ASSERT_EQ(blueprint.PlaceholderObjects().size(), 2u);
    EXPECT_EQ(blueprint.PlaceHolderConfigs[0].SOReference, &blueprint);
    Transform* first = blueprint.PlaceholderObjects()[0]->GetTransform();
    EXPECT_EQ(first->GetParent(), root->GetTransform());
    ExpectVec(first->Position(), {1, 0, 2});
    ExpectVec(first->LocalEulerAngles(), {0, 90, 0});
    ExpectVec(blueprint.PlaceholderObjects()[1]->GetTransform()->Position(), {-3, 0, 0});

    blueprint.Init();  // already there: nothing new
    // Two children, not four: a repeated Init must not build a second set under the root.
    EXPECT_EQ(root->GetTransform()->ChildCount(), 2u);

    // Editing the asset moves the preview at once.
    blueprint.BlueprintConfigs[1].LocalPostion = {4, 0, 4};
    // The existing object is moved to match the changed config.
    blueprint.OnValidate();
    ExpectVec(blueprint.PlaceholderObjects()[1]->GetTransform()->Position(), {4, 0, 4});
}

TEST_F(BlueprintFixture, CaptureStoresHandMovedLayoutAndRecreateReproducesIt) {
    BlueprintSO blueprint = TwoSpots();
    // A failed capture must leave the configs as they were; clearing them before looking for the
    // preview would lose the layout.
    EXPECT_FALSE(blueprint.GenerateFromScene()) << "no preview: nothing captured";
    EXPECT_EQ(blueprint.BlueprintConfigs.size(), 2u) << "and nothing lost";

    blueprint.CreateBlueprintInternal();
    Transform* moved = blueprint.PlaceholderObjects()[0]->GetTransform();
    moved->SetLocalPosition({5, 0, -1});
    moved->SetLocalEulerAngles({0, 30, 0});
    // A hidden one is left out.
    blueprint.PlaceholderObjects()[1]->SetActive(false);
    // A capture replaces the configs instead of adding to them, so hiding one of two objects
    // leaves a single config.
    ASSERT_TRUE(blueprint.GenerateFromScene());
    ASSERT_EQ(blueprint.BlueprintConfigs.size(), 1u);
    ExpectVec(blueprint.BlueprintConfigs[0].LocalPostion, {5, 0, -1});
    ExpectVec(blueprint.BlueprintConfigs[0].LocalRotation, {0, 30, 0});

    blueprint.RecreateBlueprint();
    // The root is looked up again because recreating replaces the preview; pointers into the old
    // one should not be used after it.
    GameObject* root = GameObject::Find("BlueprintObject");
    ASSERT_EQ(root->GetTransform()->ChildCount(), 1u);
    ExpectVec(root->GetTransform()->GetChild(0)->Position(), {5, 0, -1});
}

TEST_F(BlueprintFixture, FragmentRoundTripBuildsTheSameHierarchyAndCapturesBack) {
    BlueprintSO blueprint = TwoSpots();
    GameObject* preview = blueprint.CreateBlueprintInternal();
    // The hierarchy goes through text and back, so a value lost in writing or in parsing shows up
    // in the checks below.
    std::string text = SceneFragmentText(CaptureSceneFragment(*preview->GetTransform()));
    SceneFragmentNode node = ParseSceneFragment(text, "spots.fragment.json");
    ASSERT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[0].templateName, "Spot");
    EXPECT_TRUE(node.children[0].children.empty()) << "the template's own inside is not written";

    // Edit the fragment as a designer would, build it in a fresh scene, capture.
    DestroyImmediate(preview);
    node.children[1].localPosition = {0, 0, 7};
    // The group names no template, so it is a plain object whose children are written out. The
    // nested node names Spot and gets its inside from the template.
    SceneFragmentNode group;
    group.name = "Group";
    group.localPosition = {10, 0, 0};
    SceneFragmentNode nested;
    nested.name = "Nested";
    nested.templateName = "Spot";
    nested.localPosition = {1, 0, 0};
    group.children.push_back(nested);
    node.children.push_back(group);
    // With no parent the root stands at the top of the scene, where the capture below finds it by
    // name in place of the destroyed preview.
    GameObject* built = BuildSceneFragment(node, nullptr);
    EXPECT_EQ(built->GetName(), "BlueprintObject");
    EXPECT_NE(built->GetTransform()->Find("Group/Nested/Marker"), nullptr) << "templates build their inside";
    // Comparing whole texts covers names, templates, positions and nesting at once, and shows that
    // Marker is again left out.
    EXPECT_EQ(SceneFragmentText(CaptureSceneFragment(*built->GetTransform())), SceneFragmentText(node));

    ASSERT_TRUE(blueprint.GenerateFromScene());
    // Two placements directly under the root and one inside the group; the group itself is no
    // placement. The nested one is stored as (1, 0, 0), though it stands at x 11 in the world.
    ASSERT_EQ(blueprint.BlueprintConfigs.size(), 3u);
    ExpectVec(blueprint.BlueprintConfigs[1].LocalPostion, {0, 0, 7});
    // Local to its group, as it stands.
    ExpectVec(blueprint.BlueprintConfigs[2].LocalPostion, {1, 0, 0});
}

TEST_F(BlueprintFixture, BadAssetsNameTheirField) {
    struct Case {
        const char* json;
        // Path of the entry at fault, with its index. For a repeated placeholder that is the
        // second entry, since the first is valid by itself.
        const char* field;
    } cases[] = {
        {R"({"PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "Spot"},
                                    {"Placeholder": "Placeholder1", "Prefab": "Spot"}]})",
         "PlaceHolderConfigs[1].Placeholder"},
        {R"({"PlaceHolderConfigs": [{"Placeholder": "Placeholder1", "Prefab": "NoSuchTemplate"}]})",
         "PlaceHolderConfigs[0].Prefab"},
        {R"({"BlueprintConfigs": [{"Placeholder": "Placeholder7"}]})", "BlueprintConfigs[0].Placeholder"},
        {R"({"BlueprintConfigs": [{"Placeholder": "Placeholder1", "LocalPostion": [1, 2]}]})",
         "BlueprintConfigs[0].LocalPostion"},
    };
    for (const Case& c : cases) {
        try {
            AssetArchive::ReadText<BlueprintSO>(c.json, "bad.json");
            // Reached only when the read did not throw, so a bad asset that is accepted fails the
            // test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), "bad.json");
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}

} // namespace
