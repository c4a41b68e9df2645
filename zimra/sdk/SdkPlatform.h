#pragma once
// The platform services (stored preferences, save-file folder, analytics,
// social SDK, ads, haptics, reachability, audio) the SDK's managers use: one
// set per engine. A program or a test installs them before it builds the SDK
// root; left alone, the first use creates the default desktop set. Their
// Update (ad outcomes, social SDK callbacks) runs once a frame at frame start
// with the unscaled frame time, so ads deliver while the game is frozen.
#include <memory>

#include "engine/platform/PlatformServices.h"

namespace Zimra::Tech {

class SdkPlatform {
public:
    static engine::PlatformServices& Services();
    static engine::PlatformServices& Install(const engine::PlatformSettings& settings);
    static engine::PlatformServices& Install(std::unique_ptr<engine::PlatformServices> services);
    static bool IsInstalled();
};

} // namespace Zimra::Tech
