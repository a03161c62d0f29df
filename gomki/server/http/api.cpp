// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "api.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace gomki::server::api {

// Each entry becomes one object, in the order given. The date is turned to UTC before formatting,
// so the same moment always gives the same text.
QByteArray entries(const QList<Entry>& entries) {
    QJsonArray list;
    for (const Entry& entry : entries) {
        list.append(QJsonObject{
            {QStringLiteral("place"), entry.place},
            {QStringLiteral("id"), entry.id},
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("country"), entry.country},
            {QStringLiteral("score"), entry.score},
            {QStringLiteral("entered"), entry.entered.toUTC().toString(Qt::ISODate)},
        });
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("entries"), list}})
        .toJson(QJsonDocument::Compact);
}

// The text becomes a JSON string value, so quotes or control characters in it are escaped rather
// than ending the object.
QByteArray error(const QString& text) {
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), text}})
        .toJson(QJsonDocument::Compact);
}

} // namespace gomki::server::api
