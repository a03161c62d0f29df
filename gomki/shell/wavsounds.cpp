#include "wavsounds.h"

#include "wavlength.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace gomki {

namespace {

const char* const soundNames[] = {"SOUNDCLICK", "SOUNDCLICKBONUS", "SOUNDBONUS", "SOUNDCLAP",
                                  "SOUNDERROR", "SOUNDGUNSHOT",    "SOUNDZNIK"};

} // namespace

WavSounds::WavSounds() = default;
WavSounds::~WavSounds() = default;

void WavSounds::prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    haveDevice_ = !QMediaDevices::audioOutputs().isEmpty();
    if (!haveDevice_)
        return;
    for (const char* name : soundNames) {
        const QString path = QStringLiteral(":/gomki/%1.wav").arg(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Sound sound;
        sound.lengthMs = wavLengthMs(file.readAll());
        sound.effect = std::make_unique<QSoundEffect>();
        sound.effect->setSource(QUrl(QStringLiteral("qrc") + path));
        sounds_.emplace(QLatin1String(name), std::move(sound));
    }
}

int WavSounds::play(const QString& name, bool synchronous) {
    prepare();
    const auto found = sounds_.find(name.toUpper());
    if (!haveDevice_ || found == sounds_.end())
        return 0;
    found->second.effect->play();
    return synchronous ? found->second.lengthMs : 0;
}

} // namespace gomki
