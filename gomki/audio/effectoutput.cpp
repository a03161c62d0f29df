// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio module: QSoundEffect behind the shell's SoundOutput.

#include "soundoutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace {

class EffectOutput final : public gomki::SoundOutput {
public:
    void play(const QString& resourcePath) override {
        std::unique_ptr<QSoundEffect>& effect = effects_[resourcePath];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            // A sound asked to play while it still loads plays as soon as it is loaded.
            effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
        }
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT gomki::SoundOutput* gomki_createSoundOutput() {
    // Without a device QSoundEffect claims to play and never ends: better not to play at all.
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return new EffectOutput;
}
