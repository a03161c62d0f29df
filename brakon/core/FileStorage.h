// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ports.h"

// Serves Storage from the real file system through the norvik whole-file helpers.
class FileStorage : public Storage {
public:
    FileRead read(const QString& path, qint64 limit) override;
    bool write(const QString& path, const QByteArray& bytes) override;
};
