#pragma once
// The looks the shop sells: each shop item ("Item1".."Item8") is a colour
// scheme for the ladle and its popcorn bucket. Its two display models are
// the templates "LookLadle_<id>" (the item's BowPrefab) and
// "LookBucket_<id>" (its ArrowPrefab); in the level the ladle wears the
// look's materials (LadleLook). "Item1" is the ladle as the level builds it.
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/render/Material.h"

namespace Popcorn::Content {

struct Look {
    const char* itemId;
    engine::Color ladle;
    engine::Color handle;
    engine::Color bucket;  // the bucket's stripes
};

std::span<const Look> Looks();
// The look of an item; null for an id the game has no look for.
const Look* FindLook(std::string_view itemId);

enum class LookPart { Ladle, Handle, Bucket };
// The look's shared material for a part (made on first use, per engine);
// std::out_of_range naming the id when there is no such look.
std::shared_ptr<engine::Material> LookMaterial(std::string_view itemId, LookPart part);

// The display templates of every look, and the shop's UI templates
// ("ShopTabButton", "ShopTabPanel", "ShopItemRow"); once per engine.
void RegisterShopTemplates();

// Turns its object about its own up axis (the shop's display).
class DisplaySpin : public engine::Component {
public:
    float degreesPerSecond = 40.0f;
    void Update() override;
};

// On the level's ladle: at level load it puts on the equipped look's
// materials (the shop's InventoryController decides which look that is).
class LadleLook : public engine::Component {
public:
    void Start() override;
    // Puts the look of itemId on every renderer under root that wears the
    // level's "Ladle" or "LadleHandle" material; "Item1" changes nothing.
    static void Apply(engine::GameObject& root, std::string_view itemId);
};

} // namespace Popcorn::Content
