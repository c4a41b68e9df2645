/*
 * Builds a table from sound to clip during Setup and plays clips through the platform's audio
 * service. The sound switch is read from the root's SettingsManager at each request, so a change
 * counts from the next call. The static Play filters out what cannot be played and then hands over
 * to PlayAudio.
 */
#include "zimra/sdk/SoundManager.h"

#include <stdexcept>

#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void SoundManager::Setup() {
    m_Sounds.clear();
    for (const Config& config : audioConfiguration) {
        if (!m_Sounds.emplace(config.sound, config.audioClip).second)
            throw std::runtime_error("SoundManager on \"" + GetGameObject()->GetPath() + "\": a second clip for " +
                                     std::string(EnumName(config.sound)));
    }
}

engine::IAudio* SoundManager::AudioSource() const { return &SdkPlatform::Services().Audio(); }

bool SoundManager::CanPlay() const {
    ZimraSDK* root = ZimraSDK::Instance();
    SettingsManager* settings = root ? root->GetManager<SettingsManager>() : nullptr;
    return settings && settings->CanPlaySound() && !m_DisableSound;
}

const engine::AudioClip* SoundManager::Clip(Bindings::Sounds sound) const {
    auto it = m_Sounds.find(sound);
    return it == m_Sounds.end() ? nullptr : it->second.get();
}

bool SoundManager::Play(Bindings::Sounds sound) {
    SoundManager* manager = RecordedInstance();
    // Clip gives null both for a missing entry and for an entry with a null clip, so PlayAudio
    // does not throw from here.
    if (!manager || !manager->Clip(sound) || !manager->CanPlay()) return false;
    manager->PlayAudio(sound, false);
    return true;
}

void SoundManager::PlayAudio(Bindings::Sounds _AudioName, bool _Loop) {
    ZimraSDK* root = ZimraSDK::Instance();
    SettingsManager* settings = root ? root->GetManager<SettingsManager>() : nullptr;
    // Tested before the lookup, so a sound without an entry throws only while sound is on.
    if (!settings || !settings->CanPlaySound() || m_DisableSound) return;
    auto it = m_Sounds.find(_AudioName);
    if (it == m_Sounds.end())
        throw std::out_of_range("SoundManager: no clip configured for " + std::string(EnumName(_AudioName)));
    // An entry configured with a null clip is silent, unlike a missing entry.
    if (!it->second) return;
    AudioSource()->Play(*it->second, false);
    m_Loop = _Loop;
}

} // namespace Zimra::Tech
