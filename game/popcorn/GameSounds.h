#pragma once
// The popcorn level's sounds. Gameplay code plays them with one call each
// (Sfx::Pop(), Sfx::Play(...)); GameSounds, a component of the level scene,
// adds the ones it can hear by itself: a debuff hit (OnDebuff on the event
// bus) and the oil splash (the ladle's oil particles starting).
//
// Bursts: a level pops hundreds of kernels within a second, so pops (and the
// tray's fill sound) go through SoundVoices, which plays at most `cap` of
// them at once and drops the rest; each pop picks one of four variants of
// different pitch and loudness. The clips are made quiet enough that a full
// set of voices never sums past full scale.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/EventManager.h"

namespace Popcorn {

class SoundVoices {
public:
    SoundVoices(std::vector<Zimra::Tech::Bindings::Sounds> variants, int cap);

    // Plays one variant unless `cap` are still sounding at `now` (seconds,
    // unscaled); true when one started.
    bool Play(float now);
    int Playing(float now) const;
    int Cap() const { return m_Cap; }
    const std::vector<Zimra::Tech::Bindings::Sounds>& Variants() const { return m_Variants; }

private:
    std::vector<Zimra::Tech::Bindings::Sounds> m_Variants;
    int m_Cap;
    std::vector<float> m_Ends;  // when each playing voice ends
    std::uint32_t m_Seed = 0x9e3779b9u;
};

namespace Sfx {
inline constexpr int MAX_POPS = 6;
inline constexpr int MAX_TRAY_FILLS = 2;

void Pop();
void TrayFill();
void Play(Zimra::Tech::Bindings::Sounds sound);
// The running engine's voice sets (tests).
SoundVoices& PopVoices();
SoundVoices& TrayVoices();
} // namespace Sfx

class GameSounds : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> m_OilParticles;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDebuff(const Zimra::Tech::EventData& data);

private:
    Zimra::Tech::EventManager* m_Events = nullptr;
    bool m_WasSplashing = false;
};

} // namespace Popcorn

namespace Popcorn {

// Every button of the loaded scenes clicks: it listens to the UI system's
// clicks of all buttons. Lives beside the persistent sound manager.
class ButtonTaps : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Listener = 0;
};

} // namespace Popcorn
