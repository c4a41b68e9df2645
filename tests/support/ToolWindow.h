#pragma once
// The window of a picture tool (a program a window test runs under its own
// X server): 720 x 1280 on the given data folder, the platform without
// sound, the shipped assets and the game's scenes registered. The game runs
// 1/60 s a frame.
#include <cstdio>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/host/WindowApp.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "game/content/Scenes.h"
#include "zimra/sdk/SdkPlatform.h"

namespace testsupport {

class ToolWindow {
public:
    static constexpr float STEP = 1.0f / 60.0f;

    explicit ToolWindow(const char* dataDir) : m_Data(SetDataFolder(dataDir)), m_App(m_Engine, Options()) {}

    // False, with the reason on stderr under the tool's name, when no window opens.
    bool Open(const char* tool) {
        std::string why;
        if (!m_App.Open(why)) {
            std::fprintf(stderr, "%s: no window: %s\n", tool, why.c_str());
            return false;
        }
        engine::PlatformSettings settings;
        settings.audio = "none";
        Zimra::Tech::SdkPlatform::Install(settings);
        engine::Assets::SetRoot(POPCORN_ASSET_DIR);
        Popcorn::Content::RegisterGame();
        return true;
    }
    void Drawn(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_App.RunFrame(STEP);
            m_App.Present();
        }
    }
    // One more frame, saved as a PNG before it is shown.
    void Save(const std::string& png) {
        m_App.RunFrame(STEP);
        engine::Renderer::Get().Backend()->ReadPixels().SavePng(png);
        m_App.Present();
    }
    void Quit() { m_Engine.SendApplicationQuit(); }

    engine::Engine& GetEngine() { return m_Engine; }
    engine::WindowApp& App() { return m_App; }

private:
    static int SetDataFolder(const char* dir) {
        engine::DataFolder::Set(dir);
        return 0;
    }
    static engine::WindowOptions Options() {
        engine::WindowOptions options;
        options.width = 720;
        options.height = 1280;
        return options;
    }
    int m_Data;  // the data folder is set before the engine starts
    engine::Engine m_Engine;
    engine::WindowApp m_App;
};

} // namespace testsupport
