#include "wavsounds.h"

#include "wavlength.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace gomki {

WavSounds::WavSounds() = default;
WavSounds::~WavSounds() = default;

const WavSounds::Sound& WavSounds::load(const QString& resourceName) {
    const auto known = sounds_.find(resourceName);
    if (known != sounds_.end())
        return known->second;
    Sound sound;
    const QString path = QStringLiteral(":/gomki/%1.wav").arg(resourceName);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        sound.lengthMs = wavLengthMs(file.readAll());
        sound.effect = std::make_unique<QSoundEffect>();
        // A sound asked to play while it still loads plays as soon as it is loaded.
        sound.effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    return sounds_.emplace(resourceName, std::move(sound)).first->second;
}

int WavSounds::play(const QString& name, bool synchronous) {
    if (!haveDevice_)
        haveDevice_ = !QMediaDevices::audioOutputs().isEmpty();
    if (!*haveDevice_)
        return 0;
    const Sound& sound = load(name.toUpper());
    if (!sound.effect)
        return 0;
    sound.effect->play();
    return synchronous ? sound.lengthMs : 0;
}

} // namespace gomki
