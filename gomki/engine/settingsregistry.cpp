// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace gomki {

namespace {

// Far above the table, the submission record and the stored game together.
constexpr qint64 LargestStore = 1024 * 1024;

// The values of the program's key stand in the file's general section, outside any group.
class InKey {
public:
    InKey(QSettings& settings, const QString& key) : settings_(settings), grouped_(!key.isEmpty()) {
        if (grouped_) {
            settings_.beginGroup(key);
        }
    }
    ~InKey() {
        if (grouped_) {
            settings_.endGroup();
        }
    }
    InKey(const InKey&) = delete;
    InKey& operator=(const InKey&) = delete;

private:
    QSettings& settings_;
    bool grouped_;
};

// A write takes a lock file beside the store, and replaces the store through a temporary file
// beside it, named after it with six more characters. A run killed while writing leaves them
// behind: the lock, perhaps before it could name its owner, would hold the next write up for half
// a minute, and the temporary file would stay for good. A lock whose owner is gone goes at once.
void clearLeftovers(const QString& path) {
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(std::chrono::milliseconds(1));
    // While another run of the game writes, its files stay.
    if (!lock.tryLock(0)) {
        return;
    }
    const QFileInfo store(path);
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(store.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = store.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch()) {
            folder.remove(name);
        }
    }
    lock.unlock();
}

} // namespace

SettingsRegistry::SettingsRegistry(const QString& path) {
    clearLeftovers(path);
    const QFileInfo file(path);
    // Only a regular file is read, so that a pipe or a device never holds the program up.
    if (!file.exists() || (file.isFile() && file.isReadable() && file.size() <= LargestStore)) {
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
}

SettingsRegistry::~SettingsRegistry() = default;

QString SettingsRegistry::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Norvik/Gomki.ini"));
}

std::optional<StoredValue> SettingsRegistry::value(const QString& key, const QString& name) const {
    const auto k = written_.find(key);
    if (k != written_.end() && k->contains(name)) {
        return k->value(name);
    }
    return settings_ ? read(key, name) : std::nullopt;
}

std::optional<StoredValue> SettingsRegistry::read(const QString& key, const QString& name) const {
    QVariant v;
    {
        const InKey in(*settings_, key);
        v = settings_->value(name);
    }
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return v.toByteArray();
    case QMetaType::QString: {
        bool isNumber = false;
        const qint32 number = v.toString().toInt(&isNumber);
        if (isNumber) {
            return number;
        }
        return v.toString().toUtf8();
    }
    case QMetaType::Int:
        return v.toInt();
    default:
        // Missing, or a list or another kind of entry: no value of the game's.
        return std::nullopt;
    }
}

bool SettingsRegistry::keyExists(const QString& key) const {
    if (!written_.value(key).isEmpty()) {
        return true;
    }
    if (!settings_) {
        return false;
    }
    const InKey in(*settings_, key);
    return !settings_->childKeys().isEmpty();
}

bool SettingsRegistry::write(const QString& key, const StoredValues& values) {
    for (const auto& [name, value] : values) {
        written_[key][name] = value;
    }
    if (!settings_) {
        return false;
    }
    {
        const InKey in(*settings_, key);
        for (const auto& [name, value] : values) {
            if (std::holds_alternative<QByteArray>(value)) {
                settings_->setValue(name, std::get<QByteArray>(value));
            } else {
                settings_->setValue(name, std::get<qint32>(value));
            }
        }
    }
    QDir().mkpath(QFileInfo(settings_->fileName()).absolutePath());
    // The file is replaced whole.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace gomki
