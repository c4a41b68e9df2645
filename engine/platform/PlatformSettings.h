#pragma once
// Which backend serves each platform service (from the command line or a
// config). Unknown names are an error, not a silent default.
#include "engine/platform/SimulatedAdMediation.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct PlatformSettings {
    // Empty: DataFolder::Get().
    std::filesystem::path dataFolder;
    // "none" (no ad network: requests stay pending) or "simulated".
    std::string ads = "none";
    // "sdl" (the audio device, silent when there is none) or "none".
    std::string audio = "sdl";
    SimulatedAdSettings simulatedAds;
};

enum class AdsBackend { None, Simulated };
enum class AudioBackend { Sdl, None };

// Throw std::invalid_argument naming the setting and the accepted values.
AdsBackend ParseAdsBackend(std::string_view name);
AudioBackend ParseAudioBackend(std::string_view name);

} // namespace engine
