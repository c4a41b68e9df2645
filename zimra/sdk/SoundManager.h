#pragma once
// SoundManager: named sound clips played once over whatever is playing,
// honouring the sound switch and the authored mute flag. A persistent single
// instance (not a manager of the root).
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/AudioClip.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/SingletonInstance.h"

namespace engine {
class IAudio;
}

namespace Zimra::Tech {

class SoundManager : public SingletonInstance<SoundManager> {
public:
    struct Config {
        Bindings::Sounds sound = Bindings::Sounds::DummySound;
        std::shared_ptr<const engine::AudioClip> audioClip;
    };

    // Authored.
    bool m_DisableSound = false;
    std::vector<Config> audioConfiguration;

    // Throws std::out_of_range for a sound without a configured clip.
    void PlayAudio(Bindings::Sounds _AudioName, bool _Loop);

    // Whether a configured sound would play now (sound switch on, not muted).
    bool CanPlay() const;
    // The clip configured for a sound, or null.
    const engine::AudioClip* Clip(Bindings::Sounds sound) const;
    // Plays on the recorded instance when it has a clip for the sound; scenes
    // and tests without sound stay silent. True when the clip was started.
    static bool Play(Bindings::Sounds sound);

    // The looping flag of the source; one-shot plays do not loop.
    bool IsLooping() const { return m_Loop; }

protected:
    // Builds the clip table (std::runtime_error for a second clip of one sound).
    void Setup() override;

private:
    engine::IAudio* AudioSource() const;

    std::map<Bindings::Sounds, std::shared_ptr<const engine::AudioClip>> m_Sounds;
    bool m_Loop = false;
};

} // namespace Zimra::Tech
