/*
 * Checks a level number against a level list asset: LevelChoiceError refuses numbers below 1
 * before loading anything, then compares the rest with LevelCount and returns an empty string for
 * a playable one.
 */
#include "game/content/LevelChoice.h"

#include "engine/assets/Assets.h"
#include "zimra/levels/LevelListSO.h"

namespace Popcorn::Content {

int LevelCount(const std::string& levelList) {
    return int(engine::Assets::Load<Zimra::Tech::LevelListSO>(levelList)->Levels.size());
}

std::string LevelChoiceError(int level, const std::string& levelList) {
    if (level < 1) return "a level number counts from 1";
    const int count = LevelCount(levelList);
    if (level > count)
        return "there is no level " + std::to_string(level) + ": " + levelList + " lists " + std::to_string(count);
    return {};
}

} // namespace Popcorn::Content
