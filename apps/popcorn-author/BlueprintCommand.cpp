// popcorn-author blueprint: a blueprint's preview hierarchy as a scene
// fragment, and an edited fragment back into the blueprint. Both run the
// blueprint's own operations in a headless engine with the game's templates.
#include <cstdio>
#include <optional>
#include <string>

#include "Author.h"
#include "engine/assets/AssetArchive.h"
#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/content/SandboxScene.h"
#include "game/content/Scenes.h"
#include "zimra/idlearcade/BlueprintSO.h"
#include "zimra/idlearcade/SceneFragment.h"

namespace popcornauthor {

namespace {

// Control enters at BlueprintCommand, which settles help and usage mistakes before a Workbench is
// made, so a mistyped command starts no engine. Build and Capture each keep one Workbench alive
// for their whole run, because the blueprint's operations work on objects in that engine. Build
// goes from asset to objects to fragment text; Capture goes the other way and ends by overwriting
// the asset it started from. Problems found on the way leave as exceptions, which main prints and
// turns into exit code 1.
const char* BLUEPRINT_USAGE =
    "usage: popcorn-author blueprint build FILE [--out FRAGMENT]\n"
    "       popcorn-author blueprint capture FILE [--fragment FRAGMENT]\n"
    "\n"
    "FILE is a blueprint asset (JSON: PlaceHolderConfigs, BlueprintConfigs).\n"
    "build    places one object per placement under \"BlueprintObject\" and writes\n"
    "         that hierarchy as a scene fragment the game can load (default\n"
    "         FRAGMENT: FILE with .fragment.json for .json).\n"
    "capture  builds FRAGMENT (edited by hand, say), and stores the local\n"
    "         positions and angles of its placeholder objects as FILE's\n"
    "         placements, keeping its placeholder configs.\n";

// A headless engine with the game's object templates.
struct Workbench {
    // A member is constructed before the constructor's body runs, so the asset root and the
    // templates are set while an engine exists.
    engine::Engine engine;
    explicit Workbench(const Context& context) {
        engine::Assets::SetRoot(context.assets);
        Popcorn::Content::RegisterGame();
        Popcorn::Content::RegisterSandboxTemplates();
    }
};

// Goes through ReadFile, so a file that cannot be opened or is over the size limit throws before
// any parsing starts.
Zimra::Tech::BlueprintSO ReadBlueprint(const std::filesystem::path& file) {
    return engine::AssetArchive::ReadText<Zimra::Tech::BlueprintSO>(ReadFile(file), file.string());
}

int Build(const Context& context, const std::filesystem::path& file, std::filesystem::path out) {
    Workbench bench(context);
    Zimra::Tech::BlueprintSO blueprint = ReadBlueprint(file);
    engine::GameObject* root = blueprint.CreateBlueprintInternal();
    // An empty path means that no --out was given.
    if (out.empty()) out = FragmentFor(file);
    // The text is complete before the writer is called, so an exception while capturing leaves an
    // earlier fragment untouched.
    WriteFileAtomically(out, Zimra::Tech::SceneFragmentText(Zimra::Tech::CaptureSceneFragment(*root->GetTransform())));
    std::printf("%s: %zu placeholder object%s from %s\n", out.string().c_str(), blueprint.PlaceholderObjects().size(),
                blueprint.PlaceholderObjects().size() == 1 ? "" : "s", file.string().c_str());
    return 0;
}

int Capture(const Context& context, const std::filesystem::path& file, std::filesystem::path fragment) {
    Workbench bench(context);
    Zimra::Tech::BlueprintSO blueprint = ReadBlueprint(file);
    if (fragment.empty()) fragment = FragmentFor(file);
    Zimra::Tech::SceneFragmentNode node = Zimra::Tech::ParseSceneFragment(ReadFile(fragment), fragment.string());
    // GenerateFromScene is handed no hierarchy and has to find it in the scene, so a root with
    // another name is refused here, where the message can still show both names.
    if (node.name != Zimra::Tech::BlueprintSO::BLUEPRINT_OBJECT_NAME)
        throw std::runtime_error(fragment.string() + ": name: the fragment's root must be \"" +
                                 Zimra::Tech::BlueprintSO::BLUEPRINT_OBJECT_NAME + "\", not \"" + node.name + "\"");
    // Has to run before GenerateFromScene, which reads the objects this puts into the bench's
    // engine.
    Zimra::Tech::BuildSceneFragment(node, nullptr);
    if (!blueprint.GenerateFromScene())
        throw std::runtime_error(fragment.string() + ": no \"BlueprintObject\" was built");
    // Comes last, since each failure above throws and leaves FILE as it was. The whole asset is
    // serialized again with a two-space indent, so formatting done by hand is not kept.
    WriteFileAtomically(file, engine::AssetArchive::Write(blueprint, file.string()).dump(2) + "\n");
    std::printf("%s: %zu placement%s captured from %s\n", file.string().c_str(), blueprint.BlueprintConfigs.size(),
                blueprint.BlueprintConfigs.size() == 1 ? "" : "s", fragment.string().c_str());
    return 0;
}

} // namespace

int BlueprintCommand(const Context& context, const std::vector<std::string>& args) {
    bool help = !args.empty() && (args[0] == "--help" || args[0] == "-h");
    // A help flag wins wherever it stands, even in the place of a value: "build a.json --out -h"
    // prints the text and returns 0.
    for (const auto& a : args) help = help || a == "--help" || a == "-h";
    if (help) {
        std::fputs(BLUEPRINT_USAGE, stdout);
        return 0;
    }
    // Returns the exit code along with printing, so a caller can write "return usage(...)".
    auto usage = [](const std::string& why) {
        std::fprintf(stderr, "popcorn-author: %s\n%s", why.c_str(), BLUEPRINT_USAGE);
        return 2;
    };
    if (args.size() < 2) return usage("blueprint needs a command and a FILE");
    const std::string& verb = args[0];
    std::filesystem::path file = args[1];
    std::filesystem::path other;
    // Any verb but build picks --fragment here; an unknown one is turned away on the next line,
    // before the flag is used.
    const char* flag = verb == "build" ? "--out" : "--fragment";
    if (verb != "build" && verb != "capture") return usage("unknown blueprint command \"" + verb + "\"");
    for (size_t i = 2; i < args.size(); ++i) {
        // The flag counts only when a value follows it, so a trailing "--out" is reported as
        // unexpected. When the flag is repeated, the last value wins.
        if (args[i] == flag && i + 1 < args.size()) other = args[++i];
        else return usage("unexpected \"" + args[i] + "\"");
    }
    return verb == "build" ? Build(context, file, other) : Capture(context, file, other);
}

} // namespace popcornauthor
