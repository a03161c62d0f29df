// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QLibrary>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace gomki {

class SoundOutput;

// The game's seven sounds, WAV files among the program's resources. The audio module is loaded
// and each sound read when it is first asked for, so sounds never hold up the start. Without
// the module or an audio device every request is silently dropped and holds nothing back.
class WavSounds : public SoundPlayer {
public:
    // audioModule: the audio module's path without its platform suffix.
    explicit WavSounds(const QString& audioModule);
    ~WavSounds() override;

    int play(const QString& name, bool synchronous) override;

private:
    SoundOutput* output();
    // The sound's length in milliseconds; nothing when there is no such sound.
    std::optional<int> lengthMs(const QString& resourcePath);

    QLibrary audioModule_;
    std::optional<std::unique_ptr<SoundOutput>> output_; // empty until first asked for
    std::map<QString, std::optional<int>> lengths_;
};

} // namespace gomki
