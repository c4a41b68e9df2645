/*
 * Turns game moments into sounds. Pops and tray fills go through voice sets that track when each
 * clip ends and refuse a new one at the cap; the rest go straight to the sound manager. The voice
 * sets are an engine service, so all callers share the same limits. The two components add sounds
 * by listening for debuffs and button clicks, and by watching the oil particles each frame.
 */
#include "game/popcorn/GameSounds.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "zimra/sdk/SoundManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

SoundVoices::SoundVoices(std::vector<Bindings::Sounds> variants, int cap) : m_Variants(std::move(variants)), m_Cap(cap) {
    m_Ends.reserve(size_t(std::max(cap, 0)));
}

int SoundVoices::Playing(float now) const {
    return int(std::count_if(m_Ends.begin(), m_Ends.end(), [now](float end) { return end > now; }));
}

bool SoundVoices::Play(float now) {
    if (m_Variants.empty()) return false;
    // Ended voices are dropped before counting, and one that ends exactly now frees its place.
    // With a cap of 2 and ends at 3.0 and 3.4, a call at 3.0 finds one voice left and may play.
    std::erase_if(m_Ends, [now](float end) { return end <= now; });
    if (int(m_Ends.size()) >= m_Cap) return false;
    // Our own generator: the game's random sequence (and so its replays)
    // must not depend on whether sound is on.
    m_Seed = m_Seed * 1664525u + 1013904223u;
    // The higher bits choose the variant, because the low bits of this kind of generator repeat
    // after short periods.
    const Bindings::Sounds sound = m_Variants[(m_Seed >> 16) % m_Variants.size()];
    SoundManager* manager = SoundManager::RecordedInstance();
    const AudioClip* clip = manager ? manager->Clip(sound) : nullptr;
    // A voice takes a place only once its sound has started, so a missing clip or a refused play
    // does not use up the cap.
    if (!clip || !SoundManager::Play(sound)) return false;
    m_Ends.push_back(now + clip->Seconds());
    return true;
}

namespace {
struct Voices {
    SoundVoices pops{{Bindings::Sounds::KernelPop1, Bindings::Sounds::KernelPop2, Bindings::Sounds::KernelPop3,
                      Bindings::Sounds::KernelPop4},
                     Sfx::MAX_POPS};
    SoundVoices trays{{Bindings::Sounds::TrayFill}, Sfx::MAX_TRAY_FILLS};
};
Voices& TheVoices() { return Engine::Get().Service<Voices>(); }
} // namespace

namespace Sfx {
SoundVoices& PopVoices() { return TheVoices().pops; }
SoundVoices& TrayVoices() { return TheVoices().trays; }
void Pop() { PopVoices().Play(Time::unscaledTime()); }
void TrayFill() { TrayVoices().Play(Time::unscaledTime()); }
void Play(Bindings::Sounds sound) { SoundManager::Play(sound); }
} // namespace Sfx

void GameSounds::OnEnable() {
    ZimraSDK* sdk = ZimraSDK::RecordedInstance();
    m_Events = sdk ? sdk->GetManager<EventManager>() : nullptr;
    if (m_Events) m_Events->StartListening(Bindings::Events::OnDebuff, this, &GameSounds::OnDebuff);
}

void GameSounds::OnDisable() {
    if (m_Events) m_Events->StopListening(Bindings::Events::OnDebuff, this, &GameSounds::OnDebuff);
    m_Events = nullptr;
}

void GameSounds::OnDebuff(const EventData&) { Sfx::Play(Bindings::Sounds::DebuffHit); }

void GameSounds::Update() {
    const bool splashing = m_OilParticles && m_OilParticles->IsPlaying();
    // Only the change from still to playing makes a sound, so a long splash is heard once.
    if (splashing && !m_WasSplashing) Sfx::Play(Bindings::Sounds::OilSplash);
    m_WasSplashing = splashing;
}

void ButtonTaps::OnEnable() {
    m_Listener = ui::UiSystem::Get().ButtonClicks().Add([](ui::Button&) { Sfx::Play(Bindings::Sounds::ButtonTap); });
}

void ButtonTaps::OnDisable() {
    if (auto* system = ui::UiSystem::Find(); system && m_Listener) system->ButtonClicks().Remove(m_Listener);
    m_Listener = 0;
}

} // namespace Popcorn
