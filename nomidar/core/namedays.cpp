#include "namedays.h"

#include "cp1250.h"
#include "month_table.h"
#include "record_reader.h"

#include <QFile>

namespace nomidar {

QString ProperName(const QString& text) {
    if (text.isEmpty())
        return text;
    return upperCp1250(QStringView(text).left(1)) + lowerCp1250(QStringView(text).mid(1));
}

Names NamesForDate(const QDir& folder, int day, int month) {
    if (day < 1 || month < 1 || month > 12)
        return {};
    QFile file(folder.filePath(monthTable(month).file));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    RecordReader reader(file);
    std::optional<Record> record;
    for (int count = 1; count <= day; ++count) {
        record = reader.next();
        if (!record)
            return {};
    }
    return {ProperName(record->first), ProperName(record->second)};
}

} // namespace nomidar
