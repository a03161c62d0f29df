// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavsounds.h"

#include "soundoutput.h"
#include "wavlength.h"

#include <QFile>

namespace gomki {

WavSounds::WavSounds(const QString& audioModule) : audioModule_(audioModule) {}

// The output goes before the module that made it; the module itself stays loaded to the end.
WavSounds::~WavSounds() = default;

// The first call resolves the factory and stores what it returns, a null output included, so a
// missing module or symbol is tried only once and later calls get null at once.
SoundOutput* WavSounds::output() {
    if (!output_) {
        const auto create =
            reinterpret_cast<CreateSoundOutput>(audioModule_.resolve(CreateSoundOutputName));
        output_ = std::unique_ptr<SoundOutput>(create ? create() : nullptr);
    }
    return output_->get();
}

// Both outcomes are cached per path, the missing file as an empty optional, so each resource is
// opened and read at most once.
std::optional<int> WavSounds::lengthMs(const QString& resourcePath) {
    const auto known = lengths_.find(resourcePath);
    if (known != lengths_.end())
        return known->second;
    std::optional<int> length;
    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly))
        length = wavLengthMs(file.readAll());
    return lengths_.emplace(resourcePath, length).first->second;
}

int WavSounds::play(const QString& name, bool synchronous) {
    SoundOutput* out = output();
    if (!out)
        return 0;
    // For example, the name "soundZnik" becomes ":/gomki/SOUNDZNIK.wav".
    const QString path = QStringLiteral(":/gomki/%1.wav").arg(name.toUpper());
    const std::optional<int> length = lengthMs(path);
    if (!length)
        return 0;
    out->play(path);
    // Playback is started either way; only a synchronous request reports the length, so the caller
    // can wait that long.
    return synchronous ? *length : 0;
}

} // namespace gomki
