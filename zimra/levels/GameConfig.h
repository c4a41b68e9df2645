#pragma once
// GameConfig: how levels are generated (spline-based or placed, with or
// without navigation data) and the table from object keys to the templates
// that level segments create. A JSON asset:
//
//     {"NeedSplinesInLevelGeneration": true, "NeedNavmeshInLevelGeneration": false,
//      "ObjectDB": [{"ObjectKey": "Tray", "Prefab": "TrayTemplate"}]}
//
// Every "Prefab" must name a registered template; an unknown one is refused
// at load with the file and the field.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "zimra/sdk/ModuleConfig.h"

namespace Zimra::Tech {

class GameConfig : public IModuleConfig {
public:
    struct ObjectEntry {
        std::string ObjectKey;
        std::string Prefab;  // template name
        void Describe(engine::AssetArchive& a);
    };

    bool NeedSplinesInLevelGeneration = true;
    bool NeedNavmeshInLevelGeneration = true;
    std::vector<std::string> LevelObjectPrefabPaths{"Assets/Art-Game/LevelObjects/"};
    std::vector<ObjectEntry> ObjectDB;
    bool DrawRulesetGUIHandles = true;

    // Rebuilds the key lookup from ObjectDB in list order (a later entry with
    // the same key wins). The lookup is derived data, so a shared, read-only
    // asset can still be re-initialised; loading runs it once already.
    void Init() const;
    // The template for a key; std::out_of_range naming the key and this
    // asset's file when the key is not in the lookup.
    const std::string& GetPrefabFor(std::string_view objectKey) const;
    // Appends when the key is not in the lookup; the lookup itself changes
    // only at the next Init.
    void AddToObjectDB(ObjectEntry entry);
    void Setup() override {}

    // The file it was loaded from ("" for one made in code).
    const std::string& AssetPath() const { return m_AssetPath; }
    void Describe(engine::AssetArchive& a);

private:
    mutable std::map<std::string, ObjectEntry, std::less<>> m_ObjectDict;
    std::string m_AssetPath;
};

} // namespace Zimra::Tech
