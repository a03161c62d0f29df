#include "settingsregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace gomki {

namespace {

// Far above the table, the submission record and the stored game together.
constexpr qint64 LargestStore = 1024 * 1024;

QString group(const QString& key) {
    return key.isEmpty() ? QStringLiteral("General") : key;
}

} // namespace

SettingsRegistry::SettingsRegistry(const QString& path) {
    const QFileInfo file(path);
    // Only a regular file is read, so that a pipe or a device never holds the program up.
    usable_ = !file.exists() || (file.isFile() && file.size() <= LargestStore);
    if (usable_) {
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    } else {
        settings_ = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    }
}

SettingsRegistry::~SettingsRegistry() = default;

QString SettingsRegistry::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Norvik/Gomki.ini"));
}

std::optional<StoredValue> SettingsRegistry::value(const QString& key, const QString& name) const {
    settings_->beginGroup(group(key));
    const QVariant v = settings_->value(name);
    settings_->endGroup();
    if (!v.isValid()) {
        return std::nullopt;
    }
    if (v.typeId() == QMetaType::QByteArray) {
        return v.toByteArray();
    }
    if (v.typeId() == QMetaType::QString) {
        bool isNumber = false;
        const qint32 number = v.toString().toInt(&isNumber);
        if (isNumber) {
            return number;
        }
        return v.toString().toUtf8();
    }
    // A list or another kind of entry is no value of the game's.
    return std::nullopt;
}

bool SettingsRegistry::keyExists(const QString& key) const {
    settings_->beginGroup(group(key));
    const bool exists = !settings_->childKeys().isEmpty();
    settings_->endGroup();
    return exists;
}

bool SettingsRegistry::write(const QString& key, const StoredValues& values) {
    settings_->beginGroup(group(key));
    for (const auto& [name, value] : values) {
        if (std::holds_alternative<QByteArray>(value)) {
            settings_->setValue(name, std::get<QByteArray>(value));
        } else {
            settings_->setValue(name, std::get<qint32>(value));
        }
    }
    settings_->endGroup();
    if (!usable_) {
        return false;
    }
    QDir().mkpath(QFileInfo(settings_->fileName()).absolutePath());
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace gomki
