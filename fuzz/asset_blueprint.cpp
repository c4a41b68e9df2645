// Blueprint assets as `popcorn-author blueprint build FILE` reads them: the
// placements are built into a preview under "BlueprintObject" and captured
// as a scene fragment, which must read back.
#include "FuzzScene.h"
#include "FuzzTarget.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/BlueprintSO.h"
#include "zimra/idlearcade/SceneFragment.h"

using namespace Zimra::Tech;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "sandbox/props.json";
    Fuzz::ReadAsset<BlueprintSO>(data, size, file, [&](const BlueprintSO& read) {
        Fuzz::InScene([&] {
            BlueprintSO blueprint = read;
            engine::GameObject* root = nullptr;
            // An unknown object template is the one refusal left at build time.
            if (!Fuzz::Accepts<std::runtime_error>("", [&] { root = blueprint.CreateBlueprintInternal(); })) return;
            Fuzz::MustNotThrow("capturing the preview", [&] {
                const std::string text = SceneFragmentText(CaptureSceneFragment(*root->GetTransform()));
                (void)ParseSceneFragment(text, "sandbox/props.fragment.json");
                if (!blueprint.GenerateFromScene()) Fuzz::Fault("the built preview was not found");
            });
        });
    });
    return 0;
}
