#pragma once
// SpriteListObject: a list of sprites, one per level (a JSON asset):
//     {"Sprites": ["sprites/cashier1.png", "sprites/cashier2.png"]}
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Sprite.h"

namespace Zimra::Tech {

struct SpriteListObject {
    std::vector<engine::Sprite> Sprites;
    void Describe(engine::AssetArchive& a) { a.Required("Sprites", Sprites); }
};

} // namespace Zimra::Tech
