// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The notification at the day's turn on a real session bus: the test starts its own
// dbus-daemon, and a small notification service of its own on that bus takes the place of the
// desktop's, keeping what it is sent. The main window runs on a fixed clock that the test turns
// over midnight. Without the service the program goes on as before.

#include "desktop_notifier.h"
#include "fixtures.h"
#include "nomid.h"
#include "people_store.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using namespace nomidar;

namespace {

// What the desktop's notification service is sent, as org.freedesktop.Notifications says it.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification {
        QString application;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Notification> received;

public slots:
    uint Notify(const QString& application, uint replaces, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout) {
        Q_UNUSED(replaces);
        Q_UNUSED(actions);
        Q_UNUSED(timeout);
        received << Notification{application, icon, summary, body, hints};
        return uint(received.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

} // namespace

class NotificationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A session bus of the test's own that starts no services on demand: a notification
        // service installed on the machine stays out of it.
        QVERIFY(config_.open());
        config_.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                      "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                      "busconfig.dtd\">\n"
                      "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                      "<auth>EXTERNAL</auth><policy context=\"default\">"
                      "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config_.close();
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config_.fileName(),
                    QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                    QStringLiteral("--print-address")});
        QVERIFY2(bus_.waitForStarted(10000), "dbus-daemon did not start");
        QVERIFY(bus_.waitForReadyRead(10000));
        address_ = QString::fromUtf8(bus_.readLine().trimmed());
        // The program's own connection is made at its first notification, to this bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        bus_.kill();
        bus_.waitForFinished();
    }

    void withoutAServiceNothingBreaks() {
        Setup setup;
        setup.turnTheDay();
        // The clock goes on, and the window with it.
        setup.clock.time = setup.clock.time.addSecs(1);
        QTRY_COMPARE_WITH_TIMEOUT(setup.form->findChild<QLabel*>("Label9")->text(),
                                  QString("00:00:02"), 5000);
        QVERIFY(setup.form->isVisible());
    }

    void theDaysTurnReachesTheDesktopsService() {
        QDBusConnection service =
            QDBusConnection::connectToBus(address_, QStringLiteral("service"));
        QVERIFY(service.isConnected());
        NotificationService desktop;
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &desktop,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

        Setup setup;
        QVERIFY(desktop.received.isEmpty());
        setup.turnTheDay();
        QTRY_COMPARE_WITH_TIMEOUT(desktop.received.size(), 1, 10000);
        const NotificationService::Notification& got = desktop.received[0];
        QCOMPARE(got.application, QString("Nomidar"));
        QCOMPARE(got.summary, QString("Imieniny bliskich"));
        // The service may read markup in the body: the labels come through as they stand.
        QCOMPARE(got.body, QString("Dziś imieniny: Kasia &amp; Tomek &lt;3"));
        QCOMPARE(got.icon, QString("org.example.norvik.nomidar"));
        QCOMPARE(got.hints.value("desktop-entry").toString(),
                 QString("org.example.norvik.nomidar"));
        QVERIFY(service.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    }

private:
    // The main window with one person, whose name day comes at the next midnight.
    struct Setup {
        Setup() : clock(QDateTime(QDate(2026, 3, 3), QTime(23, 59, 59))) {
            folder.fillMissingMonths();
            People people;
            people.add({QStringLiteral("Kasia & Tomek <3"), QString(), {3, 4}});
            people.setDaysBefore({0});
            QVERIFY(PeopleStore(storage).save(people));
            form = std::make_unique<Nomid>(clock, folder, storage, notifier, autostart);
            form->show();
        }
        void turnTheDay() { clock.time = QDateTime(QDate(2026, 3, 4), QTime(0, 0, 1)); }

        FixedClock clock;
        MonthFolder folder;
        TemporaryStorage storage;
        DesktopNotifier notifier;
        QTemporaryDir autostartFolder;
        AutostartEntry autostart{autostartFolder.path(), QStringLiteral("/usr/bin/nomidar")};
        std::unique_ptr<Nomid> form;
    };

    QTemporaryFile config_;
    QProcess bus_;
    QString address_;
};

QTEST_MAIN(NotificationTest)
#include "notification_test.moc"
