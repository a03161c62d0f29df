#pragma once

#include "Ports.h"

class FileStorage : public Storage {
public:
    std::optional<QByteArray> read(const QString& path, qint64 maxSize) override;
    bool write(const QString& path, const QByteArray& bytes) override;
};
