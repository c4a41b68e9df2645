/*
 * Sets up an engine, its data folder and quiet platform services, then drives the game through a
 * headless driver. The constructor does the setup in a fixed order; PrepareGame stores the chosen
 * level and kernel count and must come before the scene load, whose handler passes them to the
 * level manager. Click and Frame turn simple requests into pointer presses and releases, and time
 * moves on only when they or the caller run driver frames.
 */
#include "game/sim/SimSession.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/content/Scenes.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

namespace Popcorn::Sim {

namespace {

// A simulator has no motor, and a log line per haptic would drown its output.
class SilentHaptics final : public IHaptics {
public:
    // Code that asks finds haptics available and gets calls that do nothing.
    bool IsSupported() const override { return true; }
    void Play(HapticKind) override {}
    void PlayTransient(float, float) override {}
};

// Replaces an existing file; throws when it can't be opened or the stream reports a failed write.
void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

TempFolder::TempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // Gives names such as popcorn-sim-4321-0: the process id separates processes, the shared
    // atomic counter separates folders within one.
    m_Path = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier process may have this name.
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload doesn't throw on file errors, which would end the program from a
    // destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

// Member order matters: m_Options and m_Engine are declared before m_Driver, which is built from
// both. Destruction runs in reverse, so the temporary folder goes only after the engine.
SimSession::SimSession(SessionOptions options)
    : m_Options(std::move(options)), m_Driver(m_Engine, m_Options.frameSeconds) {
    if (m_Options.dataFolder.empty()) {
        m_Temp = std::make_unique<TempFolder>();
        m_DataFolder = m_Temp->Path();
    } else {
        m_DataFolder = m_Options.dataFolder;
        std::filesystem::create_directories(m_DataFolder);
    }
    if (!m_Options.saveFileContent.empty()) WriteFile(m_DataFolder / "gameData.es3", m_Options.saveFileContent);
    if (!m_Options.prefsContent.empty()) WriteFile(m_DataFolder / Preferences::FILE_NAME, m_Options.prefsContent);

    Screen::SetSize(m_Options.screenWidth, m_Options.screenHeight, m_Options.screenDpi);
    PlatformSettings settings;
    settings.dataFolder = m_DataFolder;
    settings.ads = "none";
    settings.audio = "none";
    m_Platform = &Zimra::Tech::SdkPlatform::Install(settings);
    m_Platform->SetHaptics(std::make_unique<SilentHaptics>());
    // Seeded after the platform is installed, so random draws during the setup above can't shift
    // the game's sequence.
    Random::InitState(m_Options.seed);
    // Tests whether a choice was made, not its value: false is a choice too and selects Bullet.
    // The other physics settings are kept.
    if (m_Options.crowdSolver) {
        PhysicsSettings physics = Physics::Settings();
        physics.crowdSolver = *m_Options.crowdSolver;
        Physics::ApplySettings(physics);
    }
}

SimSession::~SimSession() {
    // Runs while m_Engine still exists; the handler captures this and must not outlive the
    // session.
    if (m_SceneLoadedHandler) SceneManager::SceneLoaded().Remove(m_SceneLoadedHandler);
}

void SimSession::PrepareGame(int level, int kernels) {
    // Checked before anything is stored, so a throw leaves an earlier choice in place.
    if (kernels > 0 && level <= 0) throw std::invalid_argument("a kernel count needs a level number");
    m_Level = level;
    m_Kernels = kernels;
    Content::RegisterGame();
    m_Engine.Service<Content::GameOptions>().overrideLevel = level;
    // Runs before the level manager's own handler (added when the scene's SDK
    // root wakes), so the level it builds is the one chosen here.
    if (!m_SceneLoadedHandler)
        m_SceneLoadedHandler = SceneManager::SceneLoaded().Add([this](Scene&, LoadSceneMode) { OnSceneLoaded(); });
}

// Runs on every scene load and reads the level and kernel count at that moment, so a later
// PrepareGame needs no second handler. A scene without the SDK, the manager or a filled level list
// is passed over silently.
void SimSession::OnSceneLoaded() {
    if (m_Level <= 0) return;
    Zimra::Tech::ZimraSDK* sdk = Zimra::Tech::ZimraSDK::Instance();
    auto* levels = sdk ? sdk->GetManager<Zimra::Tech::GameLevelManager>() : nullptr;
    if (!levels || !levels->m_LevelListSO || levels->m_LevelListSO->Levels.empty()) return;
    const auto& list = levels->m_LevelListSO->Levels;
    // Level 12 of a list of 10 throws here; level 3 reads index 2 below.
    if (size_t(m_Level) > list.size())
        throw std::runtime_error("there is no level " + std::to_string(m_Level) + ": the level list has " +
                                 std::to_string(list.size()));
    std::shared_ptr<const Zimra::Tech::HCLevelConfig> config = list[size_t(m_Level - 1)].Shared();
    if (config && m_Kernels > 0) {
        // The config is shared with the level list, so the kernel count is changed in a copy;
        // later loads still see the level's own count.
        auto copy = std::make_shared<Zimra::Tech::HCLevelConfig>(*config);
        copy->cornCount = m_Kernels;
        config = std::move(copy);
    }
    levels->m_OverrideLevelConfig = std::move(config);
    levels->m_OverrideLevelNumber = m_Level;
}

void SimSession::LoadScene(const std::string& scene) { SceneManager::LoadScene(scene); }

void SimSession::LoadGame(int level, int kernels) {
    PrepareGame(level, kernels);
    LoadScene();
    m_Driver.Frames(2);
}

bool SimSession::TapStart() { return Click("StartButton"); }

bool SimSession::Click(const std::string& objectName) {
    GameObject* button = GameObject::Find(objectName);
    if (!button) return false;
    auto* rt = dynamic_cast<ui::RectTransform*>(button->GetTransform());
    if (!rt) return false;
    auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    Vector2 centre((corners[0] + corners[2]) * 0.5f);
    m_Driver.Press(centre);
    // A frame between press and release lets the UI see the button go down first.
    m_Driver.Frame();
    m_Driver.Release();
    m_Driver.Frames(2);
    return true;
}

// Only changes reach the driver: false, true, true, false gives no event, a press, no event, a
// release, with one frame run each time.
void SimSession::Frame(bool hold) {
    if (hold && !m_Held) m_Driver.Press(TOUCH);
    if (!hold && m_Held) m_Driver.Release();
    m_Held = hold;
    m_Driver.Frame();
}

} // namespace Popcorn::Sim
