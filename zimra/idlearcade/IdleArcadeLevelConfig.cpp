/*
 * Describes a level as keyed zones plus rulesets saying which zones each one chains to, and builds
 * it under a ZoneManager object. ChainProblem runs both on reading and on building, so a
 * configuration made in code meets the same check as one from an asset. Zones are all instantiated
 * before any are linked, because a ruleset may name any of them.
 */
#include "zimra/idlearcade/IdleArcadeLevelConfig.h"

#include <map>
#include <stdexcept>

#include "engine/assets/AssetArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "zimra/idlearcade/zones/ZoneManager.h"
#include "zimra/idlearcade/zones/ZoneUnlockUI.h"
#include "zimra/levels/TemplateName.h"

namespace Zimra::Tech {

void IdleArcadeLevelConfig::Config::Describe(engine::AssetArchive& a) {
    a.Optional("DefaultState", DefaultState);
    a.Required("Zone", Zone, {.minCount = 1});
    CheckTemplateName(a, "Zone", Zone);
    a.Optional("LocalPostion", LocalPostion, {.min = -MAX_PLACEMENT, .max = MAX_PLACEMENT});
    a.Optional("LocalRotation", LocalRotation);
    // A value of -1 keeps the unlock value the template came with, while 0 is a real override;
    // BuildLevelInternal tests for this.
    a.Optional("BaseUnlockValue", BaseUnlockValue, {.min = -1});
}

void IdleArcadeLevelConfig::Ruleset::Describe(engine::AssetArchive& a) {
    a.Required("Source", Source, {.minCount = 1});
    a.Optional("Destinations", Destinations, {.maxCount = MAX_ZONES});
}

void IdleArcadeLevelConfig::Describe(engine::AssetArchive& a) {
    HCLevelConfig::Describe(a);
    a.Optional("m_LastZoneIndex", m_LastZoneIndex, {.min = 1, .max = MAX_ZONE_INDEX});
    a.Optional("ZoneDict", ZoneDict, {.maxCount = MAX_ZONES});
    a.Optional("Rulesets", Rulesets, {.maxCount = MAX_RULESETS});
    if (!a.IsReading()) return;
    // The owner pointer is not part of the asset data, so it is set again after each read.
    for (Ruleset& r : Rulesets) r.blueprintLevelSO = this;
    if (std::string problem = ChainProblem(); !problem.empty()) a.Fail("Rulesets", problem);
}

// Returns the first problem found, or an empty string. With only Z1 and Z2 in ZoneDict, a ruleset
// from Z1 to Z9 is reported by its index and the name Z9. A ruleset without destinations passes.
std::string IdleArcadeLevelConfig::ChainProblem() const {
    for (size_t i = 0; i < Rulesets.size(); ++i) {
        const Ruleset& r = Rulesets[i];
        const std::string where = "ruleset " + std::to_string(i) + ": ";
        if (!ZoneDict.contains(r.Source)) return where + "source \"" + r.Source + "\" is not a zone of ZoneDict";
        for (const std::string& d : r.Destinations)
            if (!ZoneDict.contains(d)) return where + "destination \"" + d + "\" is not a zone of ZoneDict";
    }
    return {};
}

engine::Transform* IdleArcadeLevelConfig::_BuildLevel(const Zimra::Tech::GameConfig& gameConfig) const {
    engine::Transform* levelParent = HCLevelConfig::_BuildLevel(gameConfig);
    BuildLevelInternal(gameConfig, *levelParent);
    return levelParent;
}

ZoneManager* IdleArcadeLevelConfig::BuildLevelInternal(const Zimra::Tech::GameConfig& gameConfig, engine::Transform& levelParent,
                                                       bool initZoneManager) const {
    const std::string where = AssetPath().empty() ? std::string("IdleArcadeLevelConfig") : AssetPath();
    // Checked before any object is created, so bad rulesets leave nothing in the scene, and the
    // at() lookups that link the zones below find every key.
    if (std::string problem = ChainProblem(); !problem.empty()) throw std::runtime_error(where + ": " + problem);
    engine::GameObject* managerGo = engine::GameObject::Create("ZoneManager", &levelParent);
    auto* manager = managerGo->AddComponent<ZoneManager>();
    // The manager is given the address, so gameConfig must outlive it.
    manager->m_GameConfig = &gameConfig;
    engine::Transform* frame = managerGo->GetTransform();

    std::map<std::string, IZone*> byKey;
    for (const auto& [key, config] : ZoneDict) {
        engine::GameObject* go = engine::Prefabs::Instantiate(config.Zone, frame);
        auto* zone = go ? go->GetComponent<IZone>() : nullptr;
        if (!zone) {
            // The copy is already in the scene, so it is removed before the throw.
            if (go) engine::DestroyImmediate(go);
            throw std::runtime_error(where + ": zone \"" + key + "\": template \"" + config.Zone + "\" carries no IZone");
        }
        go->GetTransform()->SetPosition(frame->TransformPoint(config.LocalPostion));
        go->GetTransform()->SetLocalEulerAngles(config.LocalRotation);
        zone->DefaultState = config.DefaultState;
        zone->UniqueZoneId = key;
        // A zone without an unlock UI has nowhere to put the value and is passed over.
        if (config.BaseUnlockValue >= 0 && zone->ZoneUnlockUI) zone->ZoneUnlockUI->BaseUnlockValue = config.BaseUnlockValue;
        manager->AllZones.emplace_back(zone);
        byKey[key] = zone;
    }
    // A ruleset from Z1 to Z2 and Z3 adds two entries to Z1's chain. Rulesets with the same source
    // add up, and repeated destinations are not filtered out.
    for (const Ruleset& r : Rulesets)
        for (const std::string& d : r.Destinations) byKey.at(r.Source)->ChainedZones.emplace_back(byKey.at(d));
    // Last, so that Init finds the zones listed and their chains complete.
    if (initZoneManager) manager->Init();
    return manager;
}

void IdleArcadeLevelConfig::OnDragAndDrop() {
    // An unknown template, or one found below to be no zone, leaves the field filled; only a
    // successful add clears it.
    if (DragAndDropZone.empty() || !engine::Prefabs::Has(DragAndDropZone)) return;
    // A probe copy tells whether the template is a zone.
    engine::GameObject* probe = engine::Prefabs::Instantiate(DragAndDropZone, nullptr);
    const bool isZone = probe && probe->GetComponent<IZone>();
    if (probe) engine::DestroyImmediate(probe);
    if (!isZone) return;
    Config config;
    config.Zone = DragAndDropZone;
    // With m_LastZoneIndex at 4 the zone is stored as Z4 and the index becomes 5. An entry already
    // under that key is replaced.
    ZoneDict.insert_or_assign("Z" + std::to_string(m_LastZoneIndex), config);
    DragAndDropZone.clear();
    ++m_LastZoneIndex;
}

// Passes this as the owner, the same link Describe sets for rulesets read from an asset.
void IdleArcadeLevelConfig::CustomAddFunction() { Rulesets.emplace_back(this); }

} // namespace Zimra::Tech
