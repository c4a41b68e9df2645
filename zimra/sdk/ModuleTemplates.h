#pragma once
// The two template lists a gameplay module's configuration offers its
// authoring tools (the objects placed on a track, and set-up templates),
// filled from the module's folders by those tools; the game only reads them.
#include <string>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "zimra/sdk/ModuleConfig.h"

namespace Zimra::Tech {

class ModuleTemplateLists : public IModuleConfig {
public:
    struct Template {
        std::string Name;
        std::string Prefab;  // template name
        void Describe(engine::AssetArchive& a) {
            a.Required("Name", Name);
            a.Optional("Prefab", Prefab);
        }
    };
    using ObjectData = Template;
    using PrefabData = Template;

    std::vector<ObjectData> m_AvailableObjects;
    std::vector<PrefabData> m_AvailablePrefabs;

    void Setup() override {}
    void LoadAvailableObjects() { m_AvailableObjects = {}; }
    void LoadAvailablePrefabs() { m_AvailablePrefabs = {}; }
    void Describe(engine::AssetArchive& a) {
        a.Optional("m_AvailableObjects", m_AvailableObjects);
        a.Optional("m_AvailablePrefabs", m_AvailablePrefabs);
    }
};

} // namespace Zimra::Tech
