/*
 * Keeps the object-key table in two forms: the ObjectDB list, which is what gets serialized, and a
 * map derived from it that answers lookups. Describe fills the list and then runs Init, so a
 * config filled in code needs its own Init call before GetPrefabFor can find anything.
 */
#include "zimra/levels/GameConfig.h"

#include <stdexcept>

#include "zimra/levels/TemplateName.h"

namespace Zimra::Tech {

void GameConfig::ObjectEntry::Describe(engine::AssetArchive& a) {
    a.Required("ObjectKey", ObjectKey, {.minCount = 1});
    a.Required("Prefab", Prefab, {.minCount = 1});
    CheckTemplateName(a, "Prefab", Prefab);
}

void GameConfig::Init() const {
    m_ObjectDict.clear();
    for (const ObjectEntry& entry : ObjectDB) m_ObjectDict.insert_or_assign(entry.ObjectKey, entry);
}

const std::string& GameConfig::GetPrefabFor(std::string_view objectKey) const {
    auto it = m_ObjectDict.find(objectKey);
    if (it == m_ObjectDict.end()) {
        // A config made in code has no path, so the type name stands in for it.
        std::string where = m_AssetPath.empty() ? std::string("GameConfig") : m_AssetPath;
        throw std::out_of_range(where + ": no ObjectDB entry for the object key \"" + std::string(objectKey) + "\"");
    }
    return it->second.Prefab;
}

void GameConfig::AddToObjectDB(ObjectEntry entry) {
    if (m_ObjectDict.find(entry.ObjectKey) != m_ObjectDict.end()) return;
    ObjectDB.push_back(std::move(entry));
}

void GameConfig::Describe(engine::AssetArchive& a) {
    a.Optional("NeedSplinesInLevelGeneration", NeedSplinesInLevelGeneration);
    a.Optional("NeedNavmeshInLevelGeneration", NeedNavmeshInLevelGeneration);
    a.Optional("LevelObjectPrefabPaths", LevelObjectPrefabPaths);
    a.Optional("ObjectDB", ObjectDB);
    a.Optional("DrawRulesetGUIHandles", DrawRulesetGUIHandles);
    // Writing leaves the path and the map as they were.
    if (a.IsReading()) {
        m_AssetPath = a.File();
        Init();
    }
}

} // namespace Zimra::Tech
