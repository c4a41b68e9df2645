#pragma once
// A running engine with an SDK root (payload store, event bus, level
// manager), recording analytics and social SDK, a fresh data folder, the
// level fixtures as the asset root and the templates they name.
#include <any>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "support/TempFolder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingSocialSdk.h"
#include "zimra/levels/HCLevelObject.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

namespace levelstest {

using namespace Zimra::Tech;

inline std::filesystem::path FixtureRoot() { return std::filesystem::path(LEVELS_FIXTURE_DIR); }

class DataFolder : public testsupport::TempFolder {
public:
    DataFolder() : TempFolder("popcorn-levels") {}
};

// Segment with a spline of the given local points, a coin on its path
// (spline style) and a coin at an offset (placed style).
inline void RegisterSegment(const std::string& name, std::vector<engine::Vector3> points) {
    engine::Prefabs::Register(name, [points](engine::GameObject& root) {
        auto* spline = root.AddComponent<SplineComponent>();
        std::vector<engine::SplinePoint> controls;
        for (const auto& p : points) controls.push_back({.position = p});
        spline->GetSpline().SetPoints(controls);
        auto* segment = root.AddComponent<HCLevelObject>();
        segment->m_Spline = spline;
        segment->m_OnPathObjects = {{.ObjectKey = "Coin", .PositionOnSpline = 0.5}};
        segment->m_ObjectsToInstantiate = {{.ObjectKey = "Coin", .PositionOffset = {1, 0, 0}}};
    });
}

// Straight then bending right: 4 points, leaving along (1, 0, 1).
inline const std::vector<engine::Vector3> STRAIGHT_POINTS{{0, 0, 0}, {0, 0, 4}, {2, 0, 8}, {4, 0, 10}};
inline const std::vector<engine::Vector3> TURN_POINTS{{0, 0, 0}, {0, 0, 4}, {0, 0, 8}};

inline void RegisterLevelTemplates() {
    RegisterSegment("StraightSegment", STRAIGHT_POINTS);
    RegisterSegment("TurnSegment", TURN_POINTS);
    engine::Prefabs::Register("CoinObject", [](engine::GameObject&) {});
    engine::Prefabs::Register("TrayObject", [](engine::GameObject&) {});
    engine::Prefabs::Register("NoSegment", [](engine::GameObject&) {});
}

struct World {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.02f};
    DataFolder data;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingSocialSdk* social = nullptr;

    // The save file goes to a fresh folder, or to dataFolder to pick up a previous run.
    explicit World(const std::filesystem::path& dataFolder = {}) {
        engine::PlatformSettings settings;
        settings.dataFolder = dataFolder.empty() ? data.Path() : dataFolder;
        settings.audio = "none";
        auto services = std::make_unique<engine::PlatformServices>(settings);
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        analytics = recording.get();
        services->SetAnalytics(std::move(recording));
        auto recordingSocial = std::make_unique<engine::RecordingSocialSdk>();
        social = recordingSocial.get();
        services->SetSocial(std::move(recordingSocial));
        SdkPlatform::Install(std::move(services));
        engine::Assets::SetRoot(FixtureRoot());
        engine::Assets::ClearCache();
        RegisterLevelTemplates();
    }
    ~World() { engine::Assets::ClearCache(); }

    // Progression ids in order, e.g. "start Level-1".
    std::vector<std::string> Progressions() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.kind == engine::AnalyticsEvent::Kind::Progression)
                out.push_back(std::string(engine::ToString(e.status)) + " " + e.id);
        return out;
    }
};

// Counts the events of the bus and keeps their arguments.
struct EventLog {
    std::vector<std::pair<Bindings::Events, std::any>> seen;
    void Listen(EventManager& events, Bindings::Events which) {
        events.StartListening(which, ZimraEvent::Listener::Of(this, &seen, [this, which](const EventData& data) {
                                  seen.emplace_back(which, data);
                              }));
    }
    int Count(Bindings::Events which) const {
        int n = 0;
        for (const auto& [e, data] : seen) n += e == which;
        return n;
    }
};

} // namespace levelstest
