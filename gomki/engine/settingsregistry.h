// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services.h"

#include <QMap>
#include <QSettings>

#include <memory>

namespace gomki {

// The store as an INI file: the program's key is the file's [General] section, a subkey a
// section of its own. Byte strings are written as @ByteArray(...), integers as plain numbers;
// a plain text that is no 32-bit number reads as a byte string (its UTF-8 bytes), so a value
// edited by hand keeps its type. Every write replaces the file whole. A file that is not a
// regular file, cannot be read, or is larger than any store of the game, is neither read nor
// overwritten: the program then runs on an empty store that cannot be written.
class SettingsRegistry : public Registry {
public:
    explicit SettingsRegistry(const QString& path);
    ~SettingsRegistry() override;

    // The store in the user's config folder.
    static QString defaultPath();

    std::optional<StoredValue> value(const QString& key, const QString& name) const override;
    bool keyExists(const QString& key) const override;
    bool write(const QString& key, const StoredValues& values) override;

private:
    std::optional<StoredValue> read(const QString& key, const QString& name) const;

    std::unique_ptr<QSettings> settings_; // none when the file is no store to touch
    // Everything written in this run, so that it reads back even when the file could not be
    // written.
    QMap<QString, QMap<QString, StoredValue>> written_;
};

} // namespace gomki
