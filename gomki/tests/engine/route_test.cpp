#include "engine_fixture.h"

#include <QTest>

using namespace gomki;

class RouteTest : public QObject {
    Q_OBJECT

private slots:
    void movesAlongThePlannedRoute_data();
    void movesAlongThePlannedRoute();
};

void RouteTest::movesAlongThePlannedRoute_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("route");

    QTest::newRow("straight row") << QStringList{".........", ".........", ".........",
                                                 ".........", ".1.......", ".........",
                                                 ".........", ".........", "........."}
                                  << "25"
                                  << "75"
                                  << "25 35 45 55 65 75";
}

void RouteTest::movesAlongThePlannedRoute() {
    QFETCH(QStringList, board);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, route);
    EngineFixture f;
    f.start(board);
    f.click(from);
    f.click(to);
    QCOMPARE(f.followMove(), route);
}

QTEST_GUILESS_MAIN(RouteTest)
#include "route_test.moc"
