#pragma once
// Shared texts of the framework: stored-preference keys, authoring paths,
// the coin-count label and the level-looping rule. The KEY_ values are keys
// of the platform's stored preferences, not of the payload store.
#include <string>
#include <string_view>

namespace Zimra::Tech {

class Constants {
public:
    static constexpr std::string_view KEY_CAN_PLAY_HAPTIC = "KEY_CAN_PLAY_HAPTIC";
    static constexpr std::string_view KEY_CAN_PLAY_SOUND = "KEY_CAN_PLAY_SOUND";
    static constexpr std::string_view KEY_CURRENT_LEVEL_NULBER = "KEY_CURRENT_LEVEL_NULBER";
    static constexpr std::string_view KEY_PALETTE_INDEX = "HP_KEY_PALETTE_INDEX";
    static constexpr std::string_view KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER = "KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER";
    static constexpr std::string_view KEY_COIN_COUNT = "KEY_COIN_COUNT";
    static constexpr std::string_view KEY_OVERRIDE_LEVEL_STRING = "KEY_OVERRIDE_LEVEL_STRING";
    static constexpr std::string_view KEY_HIT_PERFECT_AB_TEST_TREATMENT = "KEY_HIT_PERFECT_AB_TEST_TREATMENT";
    static constexpr std::string_view GAME_CONSTANT_RESOURCE_PATH = "Assets/Resources/Zimra/GameConstant.asset";
    static constexpr std::string_view GAME_CONFIG_RESOURCE_PATH = "Assets/Resources/Zimra/Modules/GameConfig.asset";
    static constexpr std::string_view PALETTE_SETTINGS_RESOURCE_PATH = "Assets/Resources/Zimra/Palettes/Settings.asset";
    static constexpr std::string_view LEVEL_RESOURCE_FOLDER = "Assets/Resources/Zimra/Levels";
    static constexpr std::string_view ASSET_MODULE_FOLDER = "Assets/Zimra/Modules";
    static constexpr std::string_view KEY_INVENTORY_BOUGHT = "KEY_INVENTORY_BOUGHT";
    static constexpr std::string_view KEY_CONVERTED_ON_SHOP_ONCE = "KEY_CONVERTED_ON_SHOP_ONCE";
    static constexpr std::string_view KEY_INVENTORY_CURRENT_ITEM_ID = "KEY_INVENTORY_CURRENT_ITEM_ID";

    // Coin and price labels: 999 -> "999", 1500 -> "1.5K", 1999 -> "1.9K"
    // (truncated, never rounded up), 1234567 -> "1.2M". The decimal
    // separator is always '.'.
    static std::string GetCointCountAsString(float displayValue);

    // Maps an ever-growing level number onto a list of maxNumber levels
    // (numbered from 1) that continues from numberToLoopAfter after the last:
    // with 10 and 2, 10 -> 10, 11 -> 2, 20 -> 2. A number within 1..maxNumber
    // is returned unchanged. Throws std::invalid_argument when the number must
    // loop but numberToLoopAfter is outside 1..maxNumber (the loop would never end).
    static int GetLoopingNumber(int currentNumber, int maxNumber, int numberToLoopAfter);
};

} // namespace Zimra::Tech
