// Scene fragments (sandbox/props.fragment.json) as the game builds them and
// as `popcorn-author blueprint capture` reads a hand-edited one: built into
// the scene, captured, and the capture must build the same again.
#include "FuzzScene.h"
#include "FuzzTarget.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/SceneFragment.h"

using namespace Zimra::Tech;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = "sandbox/props.fragment.json";
    Fuzz::ReadAsset<SceneFragmentNode>(data, size, file, [&](const SceneFragmentNode& node) {
        Fuzz::InScene([&] {
            engine::GameObject* root = nullptr;
            // An unknown object template is refused naming it.
            if (!Fuzz::Accepts<std::runtime_error>("", [&] { root = BuildSceneFragment(node, nullptr); })) return;
            Fuzz::MustNotThrow("capturing the fragment", [&] {
                const std::string once = SceneFragmentText(CaptureSceneFragment(*root->GetTransform()));
                engine::GameObject* again = BuildSceneFragment(ParseSceneFragment(once, file), nullptr);
                if (SceneFragmentText(CaptureSceneFragment(*again->GetTransform())) != once)
                    Fuzz::Fault("a captured fragment builds differently: " + once);
            });
        });
    });
    return 0;
}
