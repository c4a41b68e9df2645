#pragma once
// One run of the game for SDK tests: an engine on the headless driver
// (0.02 s frames), platform services in a test folder with recording
// backends, and helpers to build an SDK root. Sessions are sequential (one
// engine at a time), so a test can "restart the app" by ending one session
// and starting another on the same folder.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "support/TempFolder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RecordingSocialSdk.h"
#include "engine/platform/ScriptedReachability.h"

#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

namespace sdktest {

class TestFolder : public testsupport::TempFolder {
public:
    TestFolder() : TempFolder("popcorn-sdk") {}
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class Session {
public:
    explicit Session(const std::filesystem::path& folder) {
        engine::PlatformSettings settings;
        settings.dataFolder = folder;
        settings.ads = "none";
        settings.audio = "none";
        platform = &Zimra::Tech::SdkPlatform::Install(settings);
        auto a = std::make_unique<engine::RecordingAnalytics>();
        auto s = std::make_unique<engine::RecordingSocialSdk>();
        auto h = std::make_unique<engine::RecordingHaptics>();
        auto r = std::make_unique<engine::ScriptedReachability>();
        auto au = std::make_unique<engine::RecordingAudio>();
        analytics = a.get();
        social = s.get();
        haptics = h.get();
        reachability = r.get();
        audio = au.get();
        platform->SetAnalytics(std::move(a));
        platform->SetSocial(std::move(s));
        platform->SetHaptics(std::move(h));
        platform->SetReachability(std::move(r));
        platform->SetAudio(std::move(au));
    }

    // A root with m_InitOnAwake set, the default managers, then `more`.
    Zimra::Tech::ZimraSDK* BuildRoot(const std::function<void(Zimra::Tech::ZimraSDK&)>& more = {},
                                     bool defaults = true) {
        return Zimra::Tech::ZimraSDK::Build([&](Zimra::Tech::ZimraSDK& root) {
            root.m_InitOnAwake = true;
            if (defaults) root.AddAllNecessaryManagers();
            if (more) more(root);
            root.RefreshManagersList();
        });
    }

    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.02f};
    engine::PlatformServices* platform = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::RecordingSocialSdk* social = nullptr;
    engine::RecordingHaptics* haptics = nullptr;
    engine::ScriptedReachability* reachability = nullptr;
    engine::RecordingAudio* audio = nullptr;
};

// A test with one session on a fresh folder.
class SdkTest : public ::testing::Test {
protected:
    TestFolder folder;
    std::unique_ptr<Session> session = std::make_unique<Session>(folder.Path());

    // Ends the run and starts another on the same folder.
    void Restart() {
        session.reset();
        session = std::make_unique<Session>(folder.Path());
    }
    engine::HeadlessDriver& Driver() { return session->driver; }
};

} // namespace sdktest
