#pragma once

#include "services.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

class QSoundEffect;

namespace gomki {

// The game's seven sounds, WAV files among the program's resources, played with QSoundEffect.
// Nothing is loaded before a sound is first asked for, so sounds never hold up the start.
// Without an audio device every request is silently dropped and holds nothing back.
class WavSounds : public SoundPlayer {
public:
    WavSounds();
    ~WavSounds() override;

    int play(const QString& name, bool synchronous) override;

private:
    struct Sound {
        std::unique_ptr<QSoundEffect> effect; // null: no such sound
        int lengthMs = 0;
    };

    const Sound& load(const QString& resourceName);

    std::optional<bool> haveDevice_;
    std::map<QString, Sound> sounds_; // keyed by the upper-case resource name
};

} // namespace gomki
