#pragma once
// LevelListSO: the ordered list of the game's levels, as paths of their
// HCLevelConfig assets:
//
//     {"Levels": ["levels/level1.json", "levels/level2.json"]}
//
// The list must hold at least one level and no empty entry; each entry is
// loaded (and checked) with the list, so a fault anywhere is reported at load.
#include <string>
#include <vector>

#include "zimra/levels/AssetRef.h"
#include "zimra/levels/HCLevelConfig.h"

namespace Zimra::Tech {

class LevelListSO {
public:
    std::vector<AssetRef<HCLevelConfig>> Levels;

    const std::string& AssetPath() const { return m_AssetPath; }
    void Describe(engine::AssetArchive& a);

private:
    std::string m_AssetPath;
};

} // namespace Zimra::Tech
