/*
 * Keeps one set of platform services in an engine service slot and updates it from an engine hook.
 * Install replaces the set at any time, while Services creates a default one if none is there.
 */
#include "zimra/sdk/SdkPlatform.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Zimra::Tech {

namespace {

// The engine service that owns the set and pumps it.
struct PlatformSlot {
    std::unique_ptr<engine::PlatformServices> services;
    int hook = 0;

    void Set(std::unique_ptr<engine::PlatformServices> s) {
        if (!s) throw std::invalid_argument("SdkPlatform: no platform services given");
        services = std::move(s);
        // A hook value of 0 means none was added yet. The hook is added once and reads services
        // afresh on each call, so a replacement set is pumped without a second hook.
        if (!hook)
            hook = engine::Engine::Get().AddHook(engine::EngineSystem::PlatformPump, [this](float) {
                if (services) services->Update(engine::Time::unscaledDeltaTime());
            });
    }
};

PlatformSlot& Slot() { return engine::Engine::Get().Service<PlatformSlot>(); }

} // namespace

engine::PlatformServices& SdkPlatform::Services() {
    PlatformSlot& slot = Slot();
    if (!slot.services) slot.Set(std::make_unique<engine::PlatformServices>());
    return *slot.services;
}

engine::PlatformServices& SdkPlatform::Install(const engine::PlatformSettings& settings) {
    return Install(std::make_unique<engine::PlatformServices>(settings));
}

engine::PlatformServices& SdkPlatform::Install(std::unique_ptr<engine::PlatformServices> services) {
    PlatformSlot& slot = Slot();
    slot.Set(std::move(services));
    return *slot.services;
}

// Answers without creating a set, unlike Services, and returns false when there is no engine.
bool SdkPlatform::IsInstalled() {
    auto* engine = engine::Engine::TryGet();
    if (!engine) return false;
    auto* slot = engine->FindService<PlatformSlot>();
    return slot && slot->services;
}

} // namespace Zimra::Tech
