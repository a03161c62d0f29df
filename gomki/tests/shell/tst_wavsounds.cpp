// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The sounds among the program's resources and the length read from a WAV header, which is how
// long a synchronous sound holds the game.

#include "soundoutput.h"
#include "wavlength.h"
#include "wavsounds.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMediaDevices>
#include <QTest>
#include <QtEndian>

using gomki::wavLengthMs;

namespace {

// The audio module's path in the test program's own folder, with no suffix; QLibrary adds the
// platform's library suffix when it looks for the file.
QString audioModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/gomki_audio");
}

// A sound among the resources, found as ":/gomki/NAME.wav"; an empty array when it cannot be
// opened, which the size check of the test then fails.
QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/gomki/%1.wav").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four bytes of v, least significant first, the order in which RIFF stores its sizes and rates.
QByteArray le32(quint32 v) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// A mono 8-bit WAVE file with the given byte rate whose "data" chunk claims dataSize bytes and
// holds actual bytes.
QByteArray wave(quint32 byteRate, quint32 dataSize, int actual, const QByteArray& extraChunk = {}) {
    // In mono 8-bit audio one sample is one byte, so the same number serves as both the sample
    // rate and the byte rate.
    QByteArray fmt = QByteArray::fromHex("01000100") + le32(byteRate) + le32(byteRate) +
                     QByteArray::fromHex("01000800");
    // The fmt chunk always claims 16 bytes. Any extra chunk sits between it and "data", and the
    // data bytes are 0x80, the midpoint of unsigned 8-bit samples. dataSize and actual may differ,
    // so a header can claim more than the file holds.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt + extraChunk + "data" +
                      le32(dataSize) + QByteArray(actual, '\x80');
    // The RIFF size counts everything after itself, "WAVE" included.
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

} // namespace

// Checks the shipped sounds against their expected format and length, and checks the length that
// wavLengthMs reads from hand-built headers.
class TestWavSounds : public QObject {
    Q_OBJECT

private slots:
    // One row per shipped sound: its resource name, its sample rate and the length in milliseconds
    // that it holds the game.
    void everySoundIsMono8BitPcmOfItsRateAndLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("lengthMs");
        QTest::newRow("click") << "SOUNDCLICK" << 22050 << 60;
        QTest::newRow("click bonus") << "SOUNDCLICKBONUS" << 11025 << 940;
        QTest::newRow("bonus") << "SOUNDBONUS" << 22050 << 1530;
        QTest::newRow("clap") << "SOUNDCLAP" << 11025 << 2910;
        QTest::newRow("error") << "SOUNDERROR" << 22050 << 450;
        QTest::newRow("gunshot") << "SOUNDGUNSHOT" << 11025 << 400;
        QTest::newRow("znik") << "SOUNDZNIK" << 4000 << 170;
    }
    void everySoundIsMono8BitPcmOfItsRateAndLength() {
        QFETCH(QString, name);
        QFETCH(int, rate);
        QFETCH(int, lengthMs);
        const QByteArray file = resource(name);
        // The file must be larger than the 44-byte canonical header, so every fixed-offset read
        // below stays inside it.
        QVERIFY(file.size() > 44);
        // The fmt chunk must come first, right after "RIFF", the size and "WAVE"; only then does
        // its body start at offset 20.
        QCOMPARE(file.mid(12, 4), QByteArray("fmt "));
        const char* fmt = file.constData() + 20;
        QCOMPARE(qFromLittleEndian<quint16>(fmt), quint16(1));     // PCM
        QCOMPARE(qFromLittleEndian<quint16>(fmt + 2), quint16(1)); // mono
        QCOMPARE(qFromLittleEndian<quint32>(fmt + 4), quint32(rate));
        QCOMPARE(qFromLittleEndian<quint16>(fmt + 14), quint16(8)); // bits per sample
        QCOMPARE(wavLengthMs(file), lengthMs);
    }

    void lengthComesFromTheHeader_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("lengthMs");
        // 4000 bytes at 4000 bytes a second last 1000 ms.
        QTest::newRow("one second") << wave(4000, 4000, 4000) << 1000;
        // 401 bytes at 4000 bytes a second last 100.25 ms, which is expected to come out as 101.
        QTest::newRow("a part of a millisecond rounds up") << wave(4000, 401, 401) << 101;
        // The LIST chunk claims 3 bytes but takes 4 with its pad byte, so data is found only if
        // the pad is skipped; 500 bytes at 1000 a second give 500 ms.
        QTest::newRow("chunk before data is skipped, odd size padded")
            << wave(1000, 500, 500, "LIST" + le32(3) + QByteArray(4, 'x')) << 500;
        // Only the 250 bytes present count, not the 900000 claimed: 250 ms at 1000 bytes a second.
        QTest::newRow("truncated data plays what is there") << wave(1000, 900000, 250) << 250;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("not a wave") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << 0;
        // The first 36 bytes are RIFF header plus fmt chunk (12 + 8 + 16), which ends just before
        // "data".
        QTest::newRow("no data chunk") << wave(1000, 0, 0).left(36) << 0;
        // A byte rate of zero gives a length of 0 rather than a division by zero.
        QTest::newRow("zero byte rate") << wave(0, 100, 100) << 0;
        // A chunk that claims far more bytes than the file holds gives 0.
        QTest::newRow("chunk size beyond the file")
            << QByteArray("RIFF\0\0\0\0WAVEabcd\xff\xff\xff\x7f", 20) << 0;
    }
    void lengthComesFromTheHeader() {
        QFETCH(QByteArray, file);
        QFETCH(int, lengthMs);
        QCOMPARE(wavLengthMs(file), lengthMs);
    }

    // The module must export the factory symbol; when it does not, the loader's error text is
    // shown.
    void theAudioModuleStandsNextToTheProgram() {
        QLibrary module(audioModule());
        QVERIFY2(module.resolve(gomki::CreateSoundOutputName), qPrintable(module.errorString()));
    }

    // Only meaningful where no audio output exists; there, a synchronous play holds the game for 0
    // ms, whether the sound is known or not.
    void withoutAnAudioDeviceNothingHoldsTheGame() {
        if (!QMediaDevices::audioOutputs().isEmpty())
            QSKIP("this machine has an audio device");
        gomki::WavSounds sounds(audioModule());
        QCOMPARE(sounds.play(QStringLiteral("SoundClap"), true), 0);
        QCOMPARE(sounds.play(QStringLiteral("NoSuchSound"), true), 0);
    }

    // A module path that cannot exist: neither a synchronous nor an asynchronous play holds the
    // game.
    void withoutTheAudioModuleTheGameGoesOnSilently() {
        gomki::WavSounds sounds(
            QDir::temp().filePath(QStringLiteral("no-such-folder/gomki_audio")));
        QCOMPARE(sounds.play(QStringLiteral("SoundClap"), true), 0);
        QCOMPARE(sounds.play(QStringLiteral("SoundClick"), false), 0);
    }
};

// Creates a QCoreApplication without a GUI, which applicationDirPath in audioModule needs.
QTEST_GUILESS_MAIN(TestWavSounds)
#include "tst_wavsounds.moc"
