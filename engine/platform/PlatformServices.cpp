/*
 * Builds the platform services from the settings and keeps them for the program's run. The
 * constructor checks the backend names, settles the data folder, locks it and then creates the
 * preferences and backends that use it. Should a step throw, the members already built are
 * destroyed, which gives up the lock too. Afterwards the setters can swap single backends, and
 * Update drives the social SDK and the ads.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/DesktopReachability.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/NoAdMediation.h"
#include "engine/platform/SdlAudio.h"
#include "engine/platform/SilentAudio.h"
#include "engine/platform/SimulatedAdMediation.h"

#include <stdexcept>

namespace engine {

// Names match exactly, including case: "simulated" is accepted, "Simulated" and an empty name
// throw.
AdsBackend ParseAdsBackend(std::string_view name) {
    if (name == "none") return AdsBackend::None;
    if (name == "simulated") return AdsBackend::Simulated;
    throw std::invalid_argument("unknown ads setting \"" + std::string(name) +
                                "\" (expected none or simulated)");
}

AudioBackend ParseAudioBackend(std::string_view name) {
    if (name == "sdl") return AudioBackend::Sdl;
    if (name == "none") return AudioBackend::None;
    throw std::invalid_argument("unknown audio setting \"" + std::string(name) +
                                "\" (expected sdl or none)");
}

PlatformServices::PlatformServices(const PlatformSettings& settings) {
    // Parse first so a typo fails before any file is touched.
    const AdsBackend ads = ParseAdsBackend(settings.ads);
    const AudioBackend audio = ParseAudioBackend(settings.audio);

    if (settings.dataFolder.empty()) {
        m_DataFolder = DataFolder::Get();
    } else {
        m_DataFolder = settings.dataFolder;
        // DataFolderLock requires an existing folder, so it is created first, parents included.
        // One that already exists is no error.
        std::filesystem::create_directories(m_DataFolder);
    }
    // Must come before the preferences and the backends, so that a second process is refused
    // before it reads or writes anything in the folder.
    m_Lock.emplace(m_DataFolder);
    m_Preferences = std::make_unique<Preferences>(m_DataFolder);
    // Neither this nor the social backend creates its file yet; that waits for the first event. A
    // test that replaces them before then leaves no file behind.
    m_Analytics = std::make_unique<DesktopAnalytics>(m_DataFolder);
    m_Social = std::make_unique<DesktopSocialSdk>(m_DataFolder);
    if (ads == AdsBackend::Simulated)
        m_Ads = std::make_unique<SimulatedAdMediation>(settings.simulatedAds);
    else
        m_Ads = std::make_unique<NoAdMediation>();
    m_Haptics = std::make_unique<DesktopHaptics>();
    m_Reachability = std::make_unique<DesktopReachability>();
    if (audio == AudioBackend::Sdl)
        m_Audio = std::make_unique<SdlAudio>();
    else
        m_Audio = std::make_unique<SilentAudio>();
}

// Members are destroyed in reverse order of declaration, so the backends and preferences are gone
// before m_Lock lets the folder go. Keep m_Lock declared ahead of them.
PlatformServices::~PlatformServices() = default;

namespace {
template <class T>
void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> backend) {
    // Checked before the slot changes, so a refused call keeps the old backend and the accessors
    // can go on dereferencing without a null test.
    if (!backend) throw std::invalid_argument("a platform backend cannot be empty");
    // Destroys the previous backend, so references obtained earlier from an accessor such as Ads()
    // dangle from here on.
    slot = std::move(backend);
}
} // namespace

void PlatformServices::SetAnalytics(std::unique_ptr<IAnalytics> analytics) { Replace(m_Analytics, std::move(analytics)); }
void PlatformServices::SetSocial(std::unique_ptr<ISocialSdk> social) { Replace(m_Social, std::move(social)); }
void PlatformServices::SetAds(std::unique_ptr<IAdMediation> ads) { Replace(m_Ads, std::move(ads)); }
void PlatformServices::SetHaptics(std::unique_ptr<IHaptics> haptics) { Replace(m_Haptics, std::move(haptics)); }
void PlatformServices::SetReachability(std::unique_ptr<IReachability> reachability) {
    Replace(m_Reachability, std::move(reachability));
}
void PlatformServices::SetAudio(std::unique_ptr<IAudio> audio) { Replace(m_Audio, std::move(audio)); }

void PlatformServices::Update(float unscaledDeltaSeconds) {
    // The social SDK goes first, so an Init completion runs before the ads are updated in the same
    // frame.
    m_Social->Update();
    m_Ads->Update(unscaledDeltaSeconds);
}

} // namespace engine
