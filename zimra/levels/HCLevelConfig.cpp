/*
 * Builds a level's object tree from a list of template names. BuildLevel takes the GameConfig from
 * the controller, and _BuildLevel replaces the object found under the name Level with a new root.
 * One of two builders then fills it: SplineBuild chains the segments end to end and joins their
 * splines into one, while DefaultBuild puts each at its authored pose. OnLoaded is sent last, when
 * the tree is complete. Errors about a segment carry the asset and the entry index, composed by
 * Where.
 */
#include "zimra/levels/HCLevelConfig.h"

#include <optional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/HCLevelObject.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/levels/TemplateName.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/IGameController.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

namespace {

constexpr int LEVEL_SPLINE_SAMPLE_RATE = 20;

// The bus is reached through the root; a build without one (a level preview
// in a tool) still builds, it just has nobody to tell.
void AnnounceLoaded(const HCLevelConfig& config) {
    ZimraSDK* root = ZimraSDK::RecordedInstance();
    EventManager* events = root ? root->GetManager<EventManager>() : nullptr;
    if (!events) {
        engine::Log::Warning("Level built without an EventManager: OnLoaded is not sent");
        return;
    }
    // The payload's exact type, const included, matters to a listener that casts it back.
    events->TriggerEvent(Bindings::Events::OnLoaded, static_cast<const HCLevelConfig*>(&config));
}

} // namespace

void HCLevelConfig::Configuration::Describe(engine::AssetArchive& a) {
    a.Required("LevelObject", LevelObject, {.minCount = 1});
    CheckTemplateName(a, "LevelObject", LevelObject);
    // Position and Scale are limited on both sides, so negative scales are accepted; Rotation has
    // no limit.
    a.Optional("Position", Position, {.min = -MAX_PLACEMENT, .max = MAX_PLACEMENT});
    a.Optional("Rotation", Rotation);
    a.Optional("Scale", Scale, {.min = -MAX_PLACEMENT, .max = MAX_PLACEMENT});
}

void HCLevelConfig::Describe(engine::AssetArchive& a) {
    a.Optional("m_GameConfig", m_GameConfig);
    a.Optional("cornCount", cornCount, {.min = 0, .max = MAX_CORN_COUNT});
    a.Optional("cornPerFrame", cornPerFrame, {.min = 1, .max = MAX_CORN_COUNT});
    a.Optional("cornPool", cornPool, {.minCount = 1});
    a.Optional("LevelObjectConfigurations", LevelObjectConfigurations, {.maxCount = MAX_LEVEL_OBJECTS});
    a.Optional("NavMeshData", NavMeshData);
    if (a.IsReading()) m_AssetPath = a.File();
}

engine::Transform* HCLevelConfig::BuildLevel(IGameController& gameController) const {
    const Zimra::Tech::GameConfig* gameConfig = gameController.GetGameConfig();
    if (!gameConfig) throw std::runtime_error(Where(SIZE_MAX) + ": the game controller has no GameConfig to build with");
    return _BuildLevel(*gameConfig);
}

engine::Transform* HCLevelConfig::_BuildLevel(const Zimra::Tech::GameConfig& gameConfig) const {
    // The old root has to be gone before the new one takes its name, or a later Find could return
    // the wrong one.
    if (engine::GameObject* previous = engine::GameObject::Find("Level")) engine::DestroyImmediate(previous);
    engine::Transform* root = engine::GameObject::Create("Level")->GetTransform();
    if (gameConfig.NeedSplinesInLevelGeneration) SplineBuild(*root, gameConfig);
    else DefaultBuild(*root, gameConfig);
    // This runs before the root is returned, so OnLoaded is triggered ahead of the OnLevelLoaded
    // that GameLevelManager sends.
    AnnounceLoaded(*this);
    return root;
}

// Moves each segment after the first to the last control point of the one before, facing along the
// curve there; the authored Position, Rotation and Scale are not read. The control points of all
// segments are gathered in order, so segments with 3 and 4 points give a level spline of 7, and a
// joint where both splines have a point appears twice.
void HCLevelConfig::SplineBuild(engine::Transform& root, const Zimra::Tech::GameConfig& gameConfig) const {
    std::vector<engine::Vector3> points;
    std::optional<engine::SplineSample> previousEnd;
    for (size_t i = 0; i < LevelObjectConfigurations.size(); ++i) {
        const Configuration& configuration = LevelObjectConfigurations[i];
        engine::GameObject* go = engine::Prefabs::Instantiate(configuration.LevelObject, &root);
        auto* segment = go->GetComponent<HCLevelObject>();
        if (!segment) throw std::runtime_error(Where(i) + ": template \"" + configuration.LevelObject + "\" carries no HCLevelObject");
        // Build runs before the spline is asked for, so a spline that Build creates or changes is
        // the one used below.
        segment->Build(gameConfig);

        engine::Transform* placement = go->GetTransform();
        // The first segment has no predecessor and stays where its template puts it under the
        // root.
        if (previousEnd) {
            placement->SetPosition(previousEnd->position);
            placement->SetForward(previousEnd->forward);
        }

        SplineComponent* spline = segment->Spline();
        if (!spline) throw std::runtime_error(Where(i) + ": segment \"" + configuration.LevelObject + "\" has no spline");
        // Without this check, PointCount() - 1 below would name no point.
        if (spline->PointCount() == 0)
            throw std::runtime_error(Where(i) + ": the spline of segment \"" + configuration.LevelObject + "\" has no points");
        // The rebuild follows the move because the points and the end sample are taken in world
        // space.
        spline->Rebuild();
        for (size_t k = 0; k < spline->PointCount(); ++k) points.push_back(spline->WorldPoint(k));
        previousEnd = spline->ControlPointSampleWorld(spline->PointCount() - 1);
    }

    auto* levelSpline = root.GetGameObject()->AddComponent<SplineComponent>();
    engine::Spline& curve = levelSpline->GetSpline();
    curve.SetSampleRate(LEVEL_SPLINE_SAMPLE_RATE);
    curve.SetUniformSampling(true);
    std::vector<engine::SplinePoint> controlPoints;
    controlPoints.reserve(points.size());
    // The points were gathered in world space but the curve belongs to the root, so they are
    // converted to its local space. Each gets an up normal and size 1, whatever its segment's
    // spline had.
    for (const engine::Vector3& world : points)
        controlPoints.push_back({.position = root.InverseTransformPoint(world), .normal = engine::Vec3::Up, .size = 1.0f});
    curve.SetPoints(std::move(controlPoints));
    levelSpline->Rebuild();

    // Only an HCController has a LevelSpline to set; under another controller, or with no SDK
    // root, the spline is still there as a component of the root.
    if (ZimraSDK* sdk = ZimraSDK::RecordedInstance())
        if (auto* controller = dynamic_cast<HCController*>(sdk->Controller())) controller->LevelSpline = levelSpline;
}

// Unlike in SplineBuild, the pose is set before segment->Build, so Build sees the segment in its
// final place. A segment needs no spline here.
void HCLevelConfig::DefaultBuild(engine::Transform& root, const Zimra::Tech::GameConfig& gameConfig) const {
    for (size_t i = 0; i < LevelObjectConfigurations.size(); ++i) {
        const Configuration& configuration = LevelObjectConfigurations[i];
        engine::GameObject* go = engine::Prefabs::Instantiate(configuration.LevelObject, &root);
        auto* segment = go->GetComponent<HCLevelObject>();
        if (!segment) throw std::runtime_error(Where(i) + ": template \"" + configuration.LevelObject + "\" carries no HCLevelObject");
        engine::Transform* placement = go->GetTransform();
        placement->SetPosition(configuration.Position);
        placement->SetRotation(engine::EulerToQuaternion(configuration.Rotation));
        placement->SetLocalScale(configuration.Scale);
        segment->Build(gameConfig);
    }
}

// SIZE_MAX means the error concerns the whole asset. Otherwise the entry is added, counted from 0:
// index 2 of levels/a.json gives "levels/a.json: LevelObjectConfigurations[2]".
std::string HCLevelConfig::Where(size_t index) const {
    std::string where = m_AssetPath.empty() ? std::string("HCLevelConfig") : m_AssetPath;
    if (index != SIZE_MAX) where += ": LevelObjectConfigurations[" + std::to_string(index) + "]";
    return where;
}

} // namespace Zimra::Tech
