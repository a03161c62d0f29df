// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace gomki {

// Plays sounds among the program's resources on the audio device. It lives in a module of its
// own, loaded when the first sound is asked for, so that the multimedia libraries weigh neither
// on the start nor on the memory of a game played in silence.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // A path such as ":/gomki/SOUNDCLAP.wav"; a sound that cannot be played is skipped.
    virtual void play(const QString& resourcePath) = 0;
};

// The module's one entry point: a new output, or null when there is no audio device.
using CreateSoundOutput = SoundOutput* (*)();
inline constexpr char CreateSoundOutputName[] = "gomki_createSoundOutput";

} // namespace gomki
