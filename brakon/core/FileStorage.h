#pragma once

#include "Ports.h"

class FileStorage : public Storage {
public:
    FileRead read(const QString& path, qint64 limit) override;
    bool write(const QString& path, const QByteArray& bytes) override;
};
