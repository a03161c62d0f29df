// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace nomidar {

namespace {

// The program's name on the desktop: its desktop entry and its icon are called so.
const QString DesktopName = QStringLiteral("org.example.norvik.nomidar");

// A service may read the body as markup: the people's labels are shown as they stand.
QString plainBody(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

} // namespace

void DesktopNotifier::notify(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), DesktopName}};
    // Application, no notification to replace, icon, texts, no actions, hints, the server's
    // own time on screen.
    call << QStringLiteral("Nomidar") << 0U << DesktopName << summary << plainBody(body)
         << QStringList() << hints << -1;
    call.setAutoStartService(true);
    bus.send(call);
}

} // namespace nomidar
