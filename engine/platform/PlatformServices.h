#pragma once
// Owns one backend of each platform service, chosen by PlatformSettings, and
// the game's stored preferences. Update(unscaledDt), called once a frame by
// the frame loop, delivers the ad outcomes and the social SDK's callbacks.
// Tests replace a backend with a recording or scripted one through the
// setters, before anyone holds a reference to the old one.
#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SocialSdk.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class PlatformServices {
public:
    // Throws std::invalid_argument for an unknown backend name and
    // DataFolderInUse when another process holds the data folder (the
    // services keep it locked while they live).
    explicit PlatformServices(const PlatformSettings& settings = {});
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    const std::filesystem::path& DataFolderPath() const { return m_DataFolder; }
    Preferences& Prefs() { return *m_Preferences; }
    IAnalytics& Analytics() { return *m_Analytics; }
    ISocialSdk& Social() { return *m_Social; }
    IAdMediation& Ads() { return *m_Ads; }
    IHaptics& Haptics() { return *m_Haptics; }
    IReachability& Reachability() { return *m_Reachability; }
    IAudio& Audio() { return *m_Audio; }

    void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    void SetSocial(std::unique_ptr<ISocialSdk> social);
    void SetAds(std::unique_ptr<IAdMediation> ads);
    void SetHaptics(std::unique_ptr<IHaptics> haptics);
    void SetReachability(std::unique_ptr<IReachability> reachability);
    void SetAudio(std::unique_ptr<IAudio> audio);

    void Update(float unscaledDeltaSeconds);

private:
    std::filesystem::path m_DataFolder;
    std::optional<DataFolderLock> m_Lock;  // taken before any file is read; released last
    std::unique_ptr<Preferences> m_Preferences;
    std::unique_ptr<IAnalytics> m_Analytics;
    std::unique_ptr<ISocialSdk> m_Social;
    std::unique_ptr<IAdMediation> m_Ads;
    std::unique_ptr<IHaptics> m_Haptics;
    std::unique_ptr<IReachability> m_Reachability;
    std::unique_ptr<IAudio> m_Audio;
};

} // namespace engine
