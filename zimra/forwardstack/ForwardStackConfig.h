#pragma once
// The forward stack's assets: ForwardStackConfig, the module's entry in the
// SDK's module list (its template lists are filled by authoring tools), and
// ForwardStackSO, a catalogue of the module's templates by kind.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "zimra/sdk/EnumText.h"
#include "zimra/sdk/ModuleTemplates.h"

namespace engine {
class GameObject;
}

namespace Zimra::Tech {

enum class ForwardStackItemTypes { NODE = 0, GATE_1 = 1, GATE_2 = 2 };
constexpr auto EnumNames(ForwardStackItemTypes) {
    using E = ForwardStackItemTypes;
    return std::array{ZIMRA_ENUM_NAME(E, NODE), ZIMRA_ENUM_NAME(E, GATE_1), ZIMRA_ENUM_NAME(E, GATE_2)};
}

class ForwardStackConfig : public ModuleTemplateLists {
public:
    static constexpr std::string_view OBJECT_ASSET_PATH = "Assets/Zimra/Modules/ForwardStack-Module/Prefabs/Objects";
    static constexpr std::string_view SETUP_ASSET_PATH = "Assets/Zimra/Modules/ForwardStack-Module/Prefabs/Setup";
};

class ForwardStackSO {
public:
    struct ItemsList {
        ForwardStackItemTypes InteractableType = ForwardStackItemTypes::NODE;
        std::string Prefab;  // template name
        void Describe(engine::AssetArchive& a);
    };

    std::vector<ItemsList> ItemsListDB;
    std::string PlayerObject;  // template name

    const std::map<ForwardStackItemTypes, std::string>& GetItemsListDB() const { return m_ItemsListDB; }
    // Rebuilds the map in list order; a second entry of one kind throws
    // std::invalid_argument, leaving the entries before it in the map.
    void InitItemsList();
    // Creates the player template at the world origin without rotation.
    engine::GameObject* SpawnPlayerObject() const;
    void Describe(engine::AssetArchive& a);

private:
    std::map<ForwardStackItemTypes, std::string> m_ItemsListDB;
};

} // namespace Zimra::Tech
