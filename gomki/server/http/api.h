// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scorestore.h"

#include <QByteArray>
#include <QList>

namespace gomki::server::api {

// {"entries": [{"place", "id", "name", "country", "score", "entered"}, ...]}, the date of entry
// in ISO 8601, UTC.
QByteArray entries(const QList<Entry>& entries);
// {"error": text}
QByteArray error(const QString& text);

} // namespace gomki::server::api
