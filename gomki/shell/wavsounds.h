#pragma once

#include "services.h"

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

namespace gomki {

// The game's seven sounds, WAV files among the program's resources, played with QSoundEffect.
// Nothing is loaded until the first sound is asked for (or prepare() runs after the window
// shows), so sounds never hold up the start. Without an audio device every request is
// silently dropped and holds nothing back.
class WavSounds : public SoundPlayer {
public:
    WavSounds();
    ~WavSounds() override;

    // Loads every sound; safe to call more than once.
    void prepare();

    int play(const QString& name, bool synchronous) override;

private:
    struct Sound {
        std::unique_ptr<QSoundEffect> effect;
        int lengthMs = 0;
    };

    bool prepared_ = false;
    bool haveDevice_ = false;
    std::map<QString, Sound> sounds_; // keyed by the upper-case resource name
};

} // namespace gomki
