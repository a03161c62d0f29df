// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The real gomki-server over HTTP, first on SQLite, then on a PostgreSQL server the test starts
// itself: submissions, the pages, the JSON API, every refusal with its status, and the limits.

#include "postgrescluster.h"
#include "serverprocess.h"
#include "submissionrecord.h"
#include "unprivileged.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <memory>

using namespace gomki;
using namespace gomki::server::test;

class HttpTest : public QObject {
    Q_OBJECT
public:
    explicit HttpTest(PostgresCluster* cluster) : cluster_(cluster) {}

private slots:
    void init();
    void cleanupTestCase();
    void aSubmissionIsRecordedAndShown_data();
    void aSubmissionIsRecordedAndShown();
    void theSameRecordSentAgainIsOneEntry();
    void tablePagesAndTheApi();
    void submissionsSentByOtherSitesAreRefused_data();
    void submissionsSentByOtherSitesAreRefused();
    void tablesAreAskedAgainByTheirRevision();
    void badRecordsAreRefusedAndNothingIsStored_data();
    void badRecordsAreRefusedAndNothingIsStored();
    void otherRefusals_data();
    void otherRefusals();
    void overLongRequestsAreRefused();
    void submissionsPerAddressAreLimited();
    void behindAProxyPlayersAreCountedApart();
    void aProxyTheServerWasNotToldOfIsLoggedOnce();
    void refusalsAreSummedUpInALine();
    void aSlowClientIsCutOff();
    void connectionsAreCapped();
    void moderationListsAndRemovesEntries();
    void aDatabaseThatIsDownIsToldAndComesBack();
    void twoServersOnOneDatabaseShowEachOthersEntries();
    void submissionsAtOnceOnManyConnections();
    void answersComeInTheOrderOfTheRequests();
    void theServerRefusesToRunAsRoot();

private:
    QStringList database();
    std::unique_ptr<ServerProcess> start(const QStringList& more = {});
    quint16 refusingServer();
    quint16 sharedServer();

    PostgresCluster* cluster_;
    std::unique_ptr<ServerProcess> refusing_;
    std::unique_ptr<ServerProcess> shared_;
    QTemporaryDir folder_;
    int databases_ = 0;
    QString current_;
};

namespace {

constexpr int SummaryMs = 300;

QByteArray submission(const QByteArray& record) {
    return "/cgi-bin/wpis.cgi?" + record;
}

QByteArray encoded(const QString& name, const QString& country, qint32 score) {
    return submission(WWWScore(name, country, score).toPercentEncoding());
}

QJsonArray entries(quint16 port, const QByteArray& target) {
    const Reply reply = get(port, target);
    if (reply.status != 200)
        qWarning("%s: %d", target.constData(), reply.status);
    return QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("entries")).toArray();
}

QStringList names(const QJsonArray& list) {
    QStringList result;
    for (const auto& entry : list)
        result << entry.toObject().value(QStringLiteral("name")).toString();
    return result;
}

} // namespace

void HttpTest::init() {
    if (cluster_)
        QVERIFY2(cluster_->error().isEmpty(), qPrintable(cluster_->error()));
    ++databases_;
    current_.clear();
}

// The database of the current test; servers started in one test share it.
QStringList HttpTest::database() {
    if (current_.isEmpty()) {
        if (cluster_) {
            current_ = cluster_->createDatabase();
        } else {
            giveToUnprivileged(folder_.path());
            current_ = folder_.filePath(QStringLiteral("scores%1.sqlite").arg(databases_));
        }
    }
    return {cluster_ ? QStringLiteral("--postgresql") : QStringLiteral("--database"), current_};
}

void HttpTest::cleanupTestCase() {
    refusing_.reset();
    shared_.reset();
}

std::unique_ptr<ServerProcess> HttpTest::start(const QStringList& more) {
    auto server = std::make_unique<ServerProcess>(database() + more);
    if (!server->port())
        qWarning("gomki-server did not start: %s", server->output().constData());
    return server;
}

// The tests whose every request is refused share one server: none of them stores anything, so
// its table stays empty through them all, and each checks that it is.
quint16 HttpTest::refusingServer() {
    if (!refusing_)
        refusing_ = start();
    return refusing_->port();
}

// The tests whose entries do not disturb each other share a server without a submission limit:
// each sends names of its own and looks only for them, or at what changes.
quint16 HttpTest::sharedServer() {
    if (!shared_)
        shared_ = start({QStringLiteral("--submissions-per-minute"), QStringLiteral("0")});
    return shared_->port();
}

void HttpTest::aSubmissionIsRecordedAndShown_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("country");
    QTest::newRow("encoded, as gomki sends it") << encoded("Ala", "POLAND", 1000) << "Ala"
                                                << "POLAND";
    QTest::newRow("raw") << submission("Ala:POLAND:-256001:-16001") << "Ala"
                         << "POLAND";
    QTest::newRow("raw & and + and a fragment sign")
        << submission("A&b+#1:PL:-256001:-16001") << "A&b+#1"
        << "PL";
    QTest::newRow("colons in the name") << encoded(":-):", "PL", 1000) << ":-):"
                                        << "PL";
    QTest::newRow("UTF-8") << encoded("Zażółć", "Polska", 1000) << "Zażółć"
                           << "Polska";
    QTest::newRow("Windows-1250") << submission("%A3%F3d%9F:Polska:-256001:-16001") << "Łódź"
                                  << "Polska";
    QTest::newRow("markup in the name") << encoded("<b>Ala</b>", "\"PL\"", 1000) << "<b>Ala</b>"
                                        << "\"PL\"";
    QTest::newRow("place markers in the name") << encoded("%1%2%3", "%1 %3", 1000) << "%1%2%3"
                                               << "%1 %3";
}

void HttpTest::aSubmissionIsRecordedAndShown() {
    QFETCH(QByteArray, target);
    QFETCH(QString, name);
    QFETCH(QString, country);
    const auto server = start();
    QVERIFY(server->port());
    QCOMPARE(get(server->port(), encoded("Bob", "UK", 2000)).status, 200);
    QCOMPARE(get(server->port(), encoded("Cyd", country, 3000)).status, 200);

    const Reply reply = get(server->port(), target);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Content-Type"), QByteArray("text/html; charset=utf-8"));
    // The answer is for its sender only, and the same address sent again is a new submission.
    QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
    const QString page = reply.text();
    QVERIFY(page.contains(QStringLiteral("<title>Wynik zapisany</title>")));
    QVERIFY(page.contains(QStringLiteral("name=\"viewport\"")));
    QVERIFY(page.contains(QStringLiteral("Miejsce na świecie: <strong>3</strong>")));
    QVERIFY(page.contains(QStringLiteral("</a>: <strong>2</strong>"))); // in the country
    QVERIFY(page.contains(QStringLiteral("<tr class=\"you\"><td class=\"n\">3.</td><td>") +
                          name.toHtmlEscaped() + QStringLiteral("</td>")));
    QVERIFY(page.contains(QStringLiteral("<td>Bob</td>"))); // the table around the place
    if (name.contains(u'<'))
        QVERIFY(!page.contains(name) && !page.contains(QStringLiteral("\"PL\"")));

    const QJsonObject entry = entries(server->port(), "/api/world").at(2).toObject();
    QCOMPARE(entry.value(QStringLiteral("name")).toString(), name);
    QCOMPARE(entry.value(QStringLiteral("country")).toString(), country);
    QCOMPARE(entry.value(QStringLiteral("score")).toInt(), 1000);
    QCOMPARE(entry.value(QStringLiteral("place")).toInt(), 3);
}

void HttpTest::theSameRecordSentAgainIsOneEntry() {
    const auto server = start();
    QVERIFY(server->port());
    QCOMPARE(get(server->port(), encoded("Ala", "PL", 1000)).status, 200);
    // Raw or encoded, it is the same record.
    const Reply again = get(server->port(), submission("Ala:PL:-256001:-16001"));
    QCOMPARE(again.status, 200);
    QVERIFY(again.text().contains(QStringLiteral("<title>Wynik był już w tabeli</title>")));
    QVERIFY(again.text().contains(QStringLiteral("Ten wynik był już zapisany")));
    QCOMPARE(entries(server->port(), "/api/world").size(), 1);
}

void HttpTest::tablePagesAndTheApi() {
    const auto server = start();
    const quint16 port = server->port();
    QVERIFY(port);
    const QList<std::tuple<QString, QString, int>> sent = {
        {"Ala", "PL", 300},
        {"Bob", "UK", 500},
        {"Ola", "PL", 400},
        {"<i>x</i>", "Wielka Brytania: Anglia", 100},
        {"Ewa", "PL", 200}};
    for (const auto& [name, country, score] : sent)
        QCOMPARE(get(port, encoded(name, country, score)).status, 200);

    const Reply world = get(port, "/");
    QCOMPARE(world.status, 200);
    const QString page = world.text();
    QVERIFY(page.contains(QStringLiteral("<html lang=\"pl\">")));
    const qsizetype bob = page.indexOf(QStringLiteral("<td>Bob</td>"));
    const qsizetype ola = page.indexOf(QStringLiteral("<td>Ola</td>"));
    const qsizetype last = page.indexOf(QStringLiteral("<td>&lt;i&gt;x&lt;/i&gt;</td>"));
    QVERIFY(bob > 0 && bob < ola && ola < last);
    QVERIFY(!page.contains(QStringLiteral("<i>x")));
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">1.</td>")));
    // Each row ends with the day of its entry, in UTC.
    const QJsonObject top = entries(port, "/api/world").first().toObject();
    const QDateTime entered =
        QDateTime::fromString(top.value(QStringLiteral("entered")).toString(), Qt::ISODate);
    QVERIFY(entered.isValid());
    QVERIFY(page.contains(QStringLiteral("<td class=\"n\">500</td><td class=\"date\">") +
                          entered.toUTC().toString(QStringLiteral("dd.MM.yyyy")) +
                          QStringLiteral("</td>")));
    // A country's table is one click away: its link is on the page.
    const QString link = QStringLiteral("/kraj?nazwa=Wielka%20Brytania%3A%20Anglia");
    QVERIFY(page.contains(QStringLiteral("href=\"") + link + u'"'));
    const Reply england = get(port, link.toUtf8());
    QCOMPARE(england.status, 200);
    QVERIFY(england.text().contains(QStringLiteral("<td class=\"n\">1.</td><td>&lt;i&gt;")));
    QVERIFY(!england.text().contains(QStringLiteral("<td>Bob</td>")));
    const Reply poland = get(port, "/kraj?nazwa=PL");
    QVERIFY(poland.text().contains(QStringLiteral("<td class=\"n\">3.</td><td>Ewa</td>")));
    QVERIFY(!poland.text().contains(QStringLiteral("<td>Bob</td>")));

    QCOMPARE(names(entries(port, "/api/world")),
             (QStringList{"Bob", "Ola", "Ala", "Ewa", "<i>x</i>"}));
    QCOMPARE(names(entries(port, "/api/world?from=2&count=2")), (QStringList{"Ola", "Ala"}));
    QCOMPARE(names(entries(port, "/api/country?name=PL")), (QStringList{"Ola", "Ala", "Ewa"}));
    QCOMPARE(names(entries(port, "/api/country?name=Wielka%20Brytania%3A%20Anglia")),
             (QStringList{"<i>x</i>"}));
    QCOMPARE(names(entries(port, "/api/around?place=3&radius=1")),
             (QStringList{"Ola", "Ala", "Ewa"}));
    const QJsonArray around = entries(port, "/api/around?place=1&radius=1");
    QCOMPARE(names(around), (QStringList{"Bob", "Ola"}));
    const QJsonObject first = around.first().toObject();
    QCOMPARE(first.value(QStringLiteral("place")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("score")).toInt(), 500);
    QCOMPARE(first.value(QStringLiteral("country")).toString(), QStringLiteral("UK"));
    QVERIFY(first.value(QStringLiteral("entered")).toString().endsWith(u'Z'));
    const QString id = QString::number(first.value(QStringLiteral("id")).toInteger());
    QCOMPARE(names(entries(port, "/api/around?radius=1&id=" + id.toUtf8())),
             (QStringList{"Bob", "Ola"}));
    QCOMPARE(get(port, "/api/world").header("Content-Type"), QByteArray("application/json"));

    // A country's page, once shown, follows the table.
    QCOMPARE(get(port, encoded("Iza", "PL", 350)).status, 200);
    QVERIFY(get(port, "/kraj?nazwa=PL")
                .text()
                .contains(QStringLiteral("<td class=\"n\">2.</td><td>Iza</td>")));
}

void HttpTest::submissionsSentByOtherSitesAreRefused_data() {
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    // Another site's page making its visitors' browsers send a record, on another domain or on
    // another name under the same one.
    QTest::newRow("cross-site") << QByteArray("cross-site") << "Site1" << 403;
    QTest::newRow("same-site") << QByteArray("same-site") << "Site2" << 403;
    // The address gomki opens in the browser, a click on this server's own page, and gomki's own
    // request or a browser that does not tell.
    QTest::newRow("none") << QByteArray("none") << "Site3" << 200;
    QTest::newRow("same-origin") << QByteArray("same-origin") << "Site4" << 200;
    QTest::newRow("not told") << QByteArray() << "Site5" << 200;
}

void HttpTest::submissionsSentByOtherSitesAreRefused() {
    QFETCH(QByteArray, site);
    QFETCH(QString, name);
    QFETCH(int, status);
    const quint16 port = sharedServer();
    QVERIFY(port);
    const Reply reply = get(port, encoded(name, "PL", 10),
                            site.isEmpty() ? QByteArray() : "Sec-Fetch-Site: " + site + "\r\n");
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
    QCOMPARE(names(entries(port, "/api/world?count=1000")).contains(name), status == 200);
    if (status == 403) {
        QVERIFY(reply.text().contains(QStringLiteral("<title>Wpis odrzucony</title>")));
        QVERIFY(reply.text().contains(QStringLiteral("nie z innych stron")));
    }
}

// A table's answer is kept by a browser or a proxy and asked for again with its tag: 304 and no
// body while the table has not changed since, the new answer once it has.
void HttpTest::tablesAreAskedAgainByTheirRevision() {
    const quint16 port = sharedServer();
    QVERIFY(port);
    QCOMPARE(get(port, encoded("Tag1", "TAG", 100)).status, 200);
    const QList<QByteArray> tables = {"/",
                                      "/kraj?nazwa=TAG",
                                      "/api/world",
                                      "/api/world?from=1&count=5",
                                      "/api/country?name=TAG",
                                      "/api/around?place=1"};
    QList<QByteArray> tags;
    for (const QByteArray& table : tables) {
        const Reply first = get(port, table);
        QCOMPARE(first.status, 200);
        QCOMPARE(first.header("Cache-Control"), QByteArray("no-cache"));
        const QByteArray tag = first.header("ETag");
        QVERIFY2(tag.size() > 2 && tag.startsWith('"') && tag.endsWith('"'), tag.constData());
        tags << tag;
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(socket.waitForConnected(5000));
        const QByteArray request = "GET " + table + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        socket.write(request + "If-None-Match: " + tag + "\r\n\r\n" + request + "\r\n");
        const Reply again = readReply(socket);
        QCOMPARE(again.status, 304);
        QCOMPARE(again.header("ETag"), tag);
        QCOMPARE(again.header("Cache-Control"), QByteArray("no-cache"));
        QVERIFY(again.header("Content-Length").isEmpty());
        // Without a body, the next answer on the connection is read right after it.
        const Reply whole = readReply(socket);
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.body, first.body);
        // The tag among others, or as a weak one, as caches send it.
        QCOMPARE(get(port, table, "If-None-Match: \"x\", W/" + tag + "\r\n").status, 304);
    }
    QCOMPARE(get(port, encoded("Tag2", "TAG", 200)).status, 200);
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const Reply changed = get(port, tables[i], "If-None-Match: " + tags[i] + "\r\n");
        QCOMPARE(changed.status, 200);
        QVERIFY(!changed.header("ETag").isEmpty() && changed.header("ETag") != tags[i]);
    }
    QVERIFY(get(port, "/kraj?nazwa=TAG").text().contains(QStringLiteral("<td>Tag2</td>")));
    // What is not a table is not kept.
    for (const QByteArray& other : {QByteArray("/nic"), QByteArray("/api/world?count=0")}) {
        const Reply reply = get(port, other);
        QVERIFY(reply.status >= 400);
        QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
        QVERIFY(reply.header("ETag").isEmpty());
    }
}

void HttpTest::badRecordsAreRefusedAndNothingIsStored_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("why");
    QTest::newRow("forged") << submission("Ala:PL:-256001:-16017")
                            << "Liczby wyniku do siebie nie pasują";
    QTest::newRow("incomplete") << submission("Ala:PL") << "Wpis jest niepełny";
    QTest::newRow("empty") << QByteArray("/cgi-bin/wpis.cgi") << "Wpis jest niepełny";
    QTest::newRow("not a number") << submission("Ala:PL:x:-17") << "nieczytelne";
    QTest::newRow("name too long")
        << encoded("Ala ma kota 1234", "PL", 1) << "Imię jest dłuższe niż 15 znaków";
    QTest::newRow("country too long")
        << encoded("Ala", QString(51, u'x'), 1) << "Nazwa kraju jest dłuższa niż 50 znaków";
    QTest::newRow("control character") << submission("Ala%0A:PL:-257:-17") << "znaki sterujące";
    QTest::newRow("raw bytes neither UTF-8 nor escaped") << submission("\xa3\xf3"
                                                                       "d:PL:-257:-17")
                                                         << "nieczytelne znaki";
}

void HttpTest::badRecordsAreRefusedAndNothingIsStored() {
    QFETCH(QByteArray, target);
    QFETCH(QString, why);
    const quint16 port = refusingServer();
    QVERIFY(port);
    const Reply reply = get(port, target);
    QCOMPARE(reply.status, 400);
    QVERIFY(reply.text().contains(QStringLiteral("<title>Wpis odrzucony</title>")));
    QVERIFY2(reply.text().contains(why), qPrintable(reply.text()));
    QVERIFY(reply.text().contains(QStringLiteral("Nic nie zostało zapisane.")));
    QCOMPARE(entries(port, "/api/world").size(), 0);
}

void HttpTest::otherRefusals_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::newRow("no such page") << QByteArray("GET /index.php HTTP/1.1\r\n") << 404;
    QTest::newRow("no such list") << QByteArray("GET /api/all HTTP/1.1\r\n") << 404;
    QTest::newRow("POST") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 0\r\n") << 405;
    QTest::newRow("count too large") << QByteArray("GET /api/world?count=1001 HTTP/1.1\r\n") << 400;
    QTest::newRow("from not a number") << QByteArray("GET /api/world?from=x HTTP/1.1\r\n") << 400;
    QTest::newRow("country without a name") << QByteArray("GET /api/country HTTP/1.1\r\n") << 400;
    QTest::newRow("around both") << QByteArray("GET /api/around?place=1&id=1 HTTP/1.1\r\n") << 400;
    QTest::newRow("radius too large")
        << QByteArray("GET /api/around?place=1&radius=51 HTTP/1.1\r\n") << 400;
}

void HttpTest::otherRefusals() {
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    const quint16 port = refusingServer();
    QVERIFY(port);
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(request + "Host: 127.0.0.1\r\n\r\n");
    QCOMPARE(readReply(socket).status, status);
    QCOMPARE(entries(port, "/api/world").size(), 0);
}

void HttpTest::overLongRequestsAreRefused() {
    const quint16 port = refusingServer();
    QVERIFY(port);
    // Past the connection's cap: refused before it is read, and the connection is closed.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /?" + QByteArray(100000, 'a'));
    QCOMPARE(readReply(socket).status, 414);
    QVERIFY(socket.state() == QAbstractSocket::UnconnectedState ||
            socket.waitForDisconnected(5000));
    QCOMPARE(get(port, "/", "X-Long: " + QByteArray(20000, 'b') + "\r\n").status, 431);
    // Within the connection's cap, still too long for an address or headers.
    const Reply longAddress = get(port, encoded(QString(3000, u'x'), "PL", 1));
    QCOMPARE(longAddress.status, 414);
    QVERIFY(longAddress.text().contains(QStringLiteral("Adres za długi")));
    QByteArray headers;
    for (int i = 0; i < 100; ++i)
        headers += "X-Many-" + QByteArray::number(i) + ": " + QByteArray(90, 'c') + "\r\n";
    QCOMPARE(get(port, "/", headers).status, 431);
    QCOMPARE(entries(port, "/api/world").size(), 0);
}

void HttpTest::submissionsPerAddressAreLimited() {
    const auto server = start({QStringLiteral("--submissions-per-minute"), QStringLiteral("3")});
    QVERIFY(server->port());
    for (int score = 1; score <= 3; ++score)
        QCOMPARE(get(server->port(), encoded("Ala", "PL", score)).status, 200);
    const Reply refused = get(server->port(), encoded("Ala", "PL", 4));
    QCOMPARE(refused.status, 429);
    QCOMPARE(refused.header("Retry-After"), QByteArray("60"));
    QCOMPARE(refused.header("Cache-Control"), QByteArray("no-store"));
    QVERIFY(refused.text().contains(QStringLiteral("Zbyt wiele wpisów")));
    // A repeat counts too, and refused records are not stored; the tables stay open.
    QCOMPARE(get(server->port(), encoded("Ala", "PL", 1)).status, 429);
    QCOMPARE(get(server->port(), "/").status, 200);
    QCOMPARE(entries(server->port(), "/api/world").size(), 3);
}

void HttpTest::behindAProxyPlayersAreCountedApart() {
    const auto server = start({QStringLiteral("--submissions-per-minute"), QStringLiteral("1"),
                               QStringLiteral("--behind-proxy")});
    QVERIFY(server->port());
    const auto from = [](const QByteArray& addresses) {
        return "X-Forwarded-For: " + addresses + "\r\n";
    };
    QCOMPARE(get(server->port(), encoded("Ala", "PL", 1), from("10.0.0.1")).status, 200);
    QCOMPARE(get(server->port(), encoded("Bob", "PL", 2), from("10.0.0.2")).status, 200);
    // The address the proxy added is the last: what the client wrote before it does not count.
    QCOMPARE(get(server->port(), encoded("Cyd", "PL", 3), from("10.0.0.9, 10.0.0.1")).status, 429);
    QCOMPARE(get(server->port(), encoded("Dan", "PL", 4), from("10.0.0.1, 10.0.0.3")).status, 200);
    // Nor do lines of its own before the proxy's, however many.
    QCOMPARE(
        get(server->port(), encoded("Eve", "PL", 5), from("10.0.0.7") + from("10.0.0.1")).status,
        429);
    QCOMPARE(get(server->port(), encoded("Eve", "PL", 6),
                 from("10.0.0.8") + from("10.0.0.9, 10.0.0.4") + from("10.0.0.3"))
                 .status,
             429);
    // Told it is behind a proxy, the server has no hint to give about one.
    QVERIFY(QTest::qWaitFor([&] { return server->output().contains("refused in the last"); }));
    QVERIFY(!server->output().contains("--behind-proxy"));
}

namespace {

// What the log's summaries of refusals have told so far, summed by kind, and in how many lines.
std::pair<QMap<QString, int>, int> summedRefusals(const QByteArray& log) {
    static const QRegularExpression summary(QStringLiteral("refused in the last [0-9.]+ s: (.*)"));
    static const QRegularExpression kind(QStringLiteral("(.+): ([0-9]+)$"));
    QMap<QString, int> sum;
    int lines = 0;
    for (const QString& line : QString::fromUtf8(log).split(u'\n')) {
        const auto match = summary.match(line);
        if (!match.hasMatch())
            continue;
        ++lines;
        for (const QString& part : match.captured(1).split(QStringLiteral(", "))) {
            const auto counted = kind.match(part);
            sum[counted.captured(1)] += counted.captured(2).toInt();
        }
    }
    return {sum, lines};
}

} // namespace

// A proxy in front that names its clients, with the server not told it is behind one: every
// player counts as the proxy, which the log says once.
void HttpTest::aProxyTheServerWasNotToldOfIsLoggedOnce() {
    if (cluster_)
        QSKIP("the log does not depend on the database");
    const quint16 port = refusingServer();
    QVERIFY(port);
    QCOMPARE(get(port, "/", "X-Forwarded-For: 203.0.113.5\r\n").status, 200);
    QCOMPARE(get(port, "/api/world", "X-Forwarded-For: 203.0.113.6\r\n").status, 200);
    QCOMPARE(get(port, encoded("Ala", "PL", 1),
                 "X-Forwarded-For: 203.0.113.7\r\nSec-Fetch-Site: cross-site\r\n")
                 .status,
             403);
    // The summary of that refusal, the only one of its kind this server sees, comes after
    // whatever the requests made the server write.
    QVERIFY(QTest::qWaitFor([&] {
        return summedRefusals(refusing_->output())
            .first.contains("submissions sent by other sites (403)");
    }));
    const QByteArray log = refusing_->output();
    QCOMPARE(log.count("--behind-proxy"), 1);
    QVERIFY(log.contains("requests from 127.0.0.1 name their client in X-Forwarded-For"));
}

// Refusals are not logged one by one: their count by kind is, in a line now and then, and
// nothing while none come.
void HttpTest::refusalsAreSummedUpInALine() {
    if (cluster_)
        QSKIP("the log does not depend on the database");
    const auto server = start({QStringLiteral("--submissions-per-minute"), QStringLiteral("2")});
    QVERIFY(server->port());
    const quint16 port = server->port();
    QCOMPARE(get(port, submission("Ala:PL:-256001:-16017")).status, 400);
    QCOMPARE(get(port, submission("Ala:PL")).status, 400);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(get(port, encoded("Ala", "PL", i), "Sec-Fetch-Site: cross-site\r\n").status, 403);
        QCOMPARE(get(port, encoded("Ala", "PL", i)).status, 429);
    }
    // A request refused before it is read counts too.
    QTcpSocket framing;
    framing.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(framing.waitForConnected(5000));
    framing.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -1\r\n\r\n");
    QByteArray refusal;
    QVERIFY(QTest::qWaitFor([&] {
        framing.waitForReadyRead(100);
        refusal += framing.readAll();
        return refusal.contains("\r\n\r\n");
    }));
    QVERIFY2(refusal.startsWith("HTTP/1.1 400"), refusal.constData());
    const QMap<QString, int> expected = {
        {QStringLiteral("requests refused (400)"), 1},
        {QStringLiteral("records refused as forged (400)"), 1},
        {QStringLiteral("records refused as incomplete (400)"), 1},
        {QStringLiteral("submissions sent by other sites (403)"), 2},
        {QStringLiteral("submissions over the limit of an address (429)"), 2}};
    QVERIFY2(QTest::qWaitFor([&] { return summedRefusals(server->output()).first == expected; }),
             server->output().constData());
    const int lines = summedRefusals(server->output()).second;
    QVERIFY(lines >= 1 && lines <= 2);
    // Pages are no refusals; and with nothing refused, nothing is told.
    QCOMPARE(get(port, "/").status, 200);
    QTest::qWait(3 * SummaryMs);
    QCOMPARE(summedRefusals(server->output()).second, lines);
}

void HttpTest::aSlowClientIsCutOff() {
    const auto server = start({QStringLiteral("--request-timeout"), QStringLiteral("1")});
    QVERIFY(server->port());
    QTcpSocket slow;
    slow.connectToHost(QStringLiteral("127.0.0.1"), server->port());
    QVERIFY(slow.waitForConnected(5000));
    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    qsizetype sent = 0;
    QByteArray answer;
    while (sent < request.size() && slow.state() == QAbstractSocket::ConnectedState) {
        slow.write(request.mid(sent++, 1));
        slow.waitForBytesWritten(1000);
        // While it dawdles, others are served.
        if (sent == 1)
            QCOMPARE(get(server->port(), "/").status, 200);
        // A byte every 200 ms: the time it is given is for the whole request, not for each byte.
        slow.waitForReadyRead(200);
        answer += slow.readAll();
        if (!answer.isEmpty())
            break;
    }
    QVERIFY2(answer.startsWith("HTTP/1.1 408"), answer.constData());
    // Cut off long before the last byte would have come.
    QVERIFY(sent < request.size());
}

void HttpTest::connectionsAreCapped() {
    const auto server = start({QStringLiteral("--max-connections"), QStringLiteral("3")});
    QVERIFY(server->port());
    QList<std::shared_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 3; ++i) {
        idle << std::make_shared<QTcpSocket>();
        idle.last()->connectToHost(QStringLiteral("127.0.0.1"), server->port());
        QVERIFY(idle.last()->waitForConnected(5000));
        // Answered, the connection is surely taken in; it is kept alive after.
        idle.last()->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QCOMPARE(readReply(*idle.last()).status, 200);
    }
    QCOMPARE(get(server->port(), "/").status, 503);
    idle.first()->disconnectFromHost();
    idle.removeFirst();
    // The server counts the closed connection out once it has seen it close.
    int status = 0;
    for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
        QThread::msleep(100);
        status = get(server->port(), "/").status;
    }
    QCOMPARE(status, 200);
}

void HttpTest::moderationListsAndRemovesEntries() {
    const auto server = start();
    QVERIFY(server->port());
    QCOMPARE(get(server->port(), encoded("Ala", "PL", 300)).status, 200);
    QCOMPARE(get(server->port(), encoded("Spam", "XX", 900)).status, 200);
    const QJsonArray before = entries(server->port(), "/api/world");
    const QString spam = QString::number(before.first().toObject().value("id").toInteger());
    QVERIFY(get(server->port(), "/").text().contains(QStringLiteral("Spam")));

    QString listed;
    QVERIFY(
        runUnprivileged(QStringLiteral(GOMKI_SERVER), QStringList{"list"} + database(), &listed));
    QVERIFY2(listed.contains(QRegularExpression(QStringLiteral("\\n1 +") + spam + " +900 .*Spam")),
             qPrintable(listed));
    QVERIFY(listed.contains(QStringLiteral("Ala")));
    QString removed;
    QVERIFY2(runUnprivileged(QStringLiteral(GOMKI_SERVER), QStringList{"remove", spam} + database(),
                             &removed),
             qPrintable(removed));
    QVERIFY(!runUnprivileged(QStringLiteral(GOMKI_SERVER), QStringList{"remove", spam} + database(),
                             &removed));
    QVERIFY(removed.contains(QStringLiteral("no entry")));
    // A change made by another process shows soon, not at once.
    QTRY_COMPARE(names(entries(server->port(), "/api/world")), QStringList{"Ala"});
    QTRY_VERIFY(!get(server->port(), "/").text().contains(QStringLiteral("Spam")));
}

void HttpTest::aDatabaseThatIsDownIsToldAndComesBack() {
    if (!cluster_)
        QSKIP("SQLite is a file in the server's own process: it is never down");
    const auto server = start();
    QVERIFY(server->port());
    QCOMPARE(get(server->port(), encoded("Ala", "PL", 300)).status, 200);
    const qsizetype before = server->output().size();
    QVERIFY(cluster_->stop());
    const Reply down = get(server->port(), "/");
    QCOMPARE(down.status, 503);
    QVERIFY(down.text().contains(QStringLiteral("Tabela chwilowo niedostępna")));
    QCOMPARE(down.header("Cache-Control"), QByteArray("no-store"));
    // The server tries the database again a second after it failed: a client may too.
    QCOMPARE(down.header("Retry-After"), QByteArray("1"));
    QCOMPARE(get(server->port(), encoded("Bob", "PL", 400)).status, 503);
    const Reply list = get(server->port(), "/api/world");
    QCOMPARE(list.status, 503);
    QCOMPARE(list.header("Retry-After"), QByteArray("1"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(get(server->port(), "/").status, 503);
    QVERIFY2(cluster_->start(), qPrintable(cluster_->error()));
    // The server connects again by itself: within seconds, pages come back.
    int status = 0;
    for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
        QThread::msleep(200);
        status = get(server->port(), "/").status;
    }
    QCOMPARE(status, 200);
    // The log tells the outage in one line with the database's reason, and its end in another,
    // once each thread that found the database down has seen it back. (The database's driver
    // may add lines of its own, none about the database as a whole.)
    const auto told = [&] { return QString::fromUtf8(server->output().sliced(before)); };
    QVERIFY(QTest::qWaitFor(
        [&] { return get(server->port(), "/").status == 200 && told().contains("answers again"); },
        10000));
    const QStringList lines =
        told().split(u'\n').filter(QStringLiteral("database"), Qt::CaseInsensitive);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(QRegularExpression(QStringLiteral("does not answer.*: \\S"))),
             qPrintable(lines[0]));
    QVERIFY(!lines[0].contains(QStringLiteral("no reason given")));
    QVERIFY2(lines[1].contains(QStringLiteral("the database answers again")), qPrintable(lines[1]));
    QCOMPARE(get(server->port(), encoded("Bob", "PL", 400)).status, 200);
    QCOMPARE(names(entries(server->port(), "/api/world")), (QStringList{"Bob", "Ala"}));
}

void HttpTest::twoServersOnOneDatabaseShowEachOthersEntries() {
    if (!cluster_)
        QSKIP("several servers share a PostgreSQL database");
    const auto one = start();
    const auto two = start();
    QVERIFY(one->port() && two->port());
    QCOMPARE(get(one->port(), encoded("Ala", "PL", 300)).status, 200);
    // Each server has shown its world table before the other's entry comes in.
    for (const quint16 port : {one->port(), two->port()}) {
        QVERIFY(get(port, "/").text().contains(QStringLiteral("<td>Ala</td>")));
        QCOMPARE(names(entries(port, "/api/world")), QStringList{"Ala"});
    }
    QCOMPARE(get(two->port(), encoded("Bob", "UK", 400)).status, 200);
    // The same record through the other server is the same entry.
    QVERIFY(get(two->port(), encoded("Ala", "PL", 300)).text().contains("był już zapisany"));
    // The other server's entry shows soon, not at once.
    for (const quint16 port : {one->port(), two->port()}) {
        QTRY_COMPARE(names(entries(port, "/api/world")), (QStringList{"Bob", "Ala"}));
        QTRY_VERIFY(get(port, "/").text().contains(QStringLiteral("<td>Bob</td>")));
        QVERIFY(get(port, "/").text().contains(QStringLiteral("<td>Ala</td>")));
    }
}

// Connections are served by several threads, each with its own database connection and its
// own kept world page: submissions sent at once all land, and every thread shows the new table.
void HttpTest::submissionsAtOnceOnManyConnections() {
    const auto server = start({"--threads", "3", "--submissions-per-minute", "0"});
    QVERIFY(server->port());
    constexpr int Connections = 8;
    constexpr int Rounds = 4;
    QList<std::shared_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < Connections; ++i) {
        sockets << std::make_shared<QTcpSocket>();
        sockets.last()->connectToHost(QStringLiteral("127.0.0.1"), server->port());
        QVERIFY(sockets.last()->waitForConnected(5000));
        // Each thread keeps the world page before the submissions come.
        sockets.last()->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QCOMPARE(readReply(*sockets.last()).status, 200);
    }
    QStringList sent;
    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < Connections; ++i) {
            const QString name = QStringLiteral("P%1-%2").arg(i).arg(round);
            // Few scores, so that many entries tie.
            const QByteArray target =
                encoded(name, QStringLiteral("K%1").arg(i % 2), (i + round) % 3);
            sockets[i]->write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            sent << name;
        }
        for (const auto& socket : sockets)
            QCOMPARE(readReply(*socket).status, 200);
    }
    const QJsonArray world = entries(server->port(), "/api/world");
    QCOMPARE(world.size(), sent.size());
    QStringList got = names(world);
    got.sort();
    sent.sort();
    QCOMPARE(got, sent);
    for (qsizetype i = 0; i < world.size(); ++i) {
        const QJsonObject entry = world[i].toObject();
        QCOMPARE(entry.value(QStringLiteral("place")).toInteger(), i + 1);
        if (i > 0)
            QVERIFY(entry.value(QStringLiteral("score")).toInteger() <=
                    world[i - 1].toObject().value(QStringLiteral("score")).toInteger());
    }
    const QString last = world.last().toObject().value(QStringLiteral("name")).toString();
    for (const auto& socket : sockets) {
        socket->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY(readReply(*socket).text().contains(QStringLiteral("<td>%1</td>").arg(last)));
    }
}

// A submission is answered once the database has taken it; a request sent behind it on the same
// connection, answered sooner, still waits for it.
void HttpTest::answersComeInTheOrderOfTheRequests() {
    const auto server = start();
    QVERIFY(server->port());
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), server->port());
    QVERIFY(socket.waitForConnected(5000));
    QByteArray requests;
    for (const QByteArray& target : {encoded("Ala", "PL", 100), QByteArray("/api/world?count=1"),
                                     encoded("Bob", "PL", 200), QByteArray("/nic")})
        requests += "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    socket.write(requests);
    const Reply ala = readReply(socket);
    QCOMPARE(ala.status, 200);
    QVERIFY(ala.text().contains(QStringLiteral("<td>Ala</td>")));
    const Reply list = readReply(socket);
    QCOMPARE(list.status, 200);
    QCOMPARE(list.header("Content-Type"), QByteArray("application/json"));
    const Reply bob = readReply(socket);
    QCOMPARE(bob.status, 200);
    QVERIFY(bob.text().contains(QStringLiteral("<td>Bob</td>")));
    QCOMPARE(readReply(socket).status, 404);
}

void HttpTest::theServerRefusesToRunAsRoot() {
    if (!runningAsRoot())
        QSKIP("the test does not run as root");
    QProcess process;
    process.start(QStringLiteral(GOMKI_SERVER), database() + QStringList{"--port", "0"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().contains("refusing to run as root"));
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The servers sum up their refusals this often instead of every minute.
    qputenv("GOMKI_SERVER_SUMMARY_MS", QByteArray::number(SummaryMs));
    HttpTest sqlite(nullptr);
    int failures = QTest::qExec(&sqlite, argc, argv);
    PostgresCluster cluster;
    HttpTest postgresql(&cluster);
    failures += QTest::qExec(&postgresql, argc, argv);
    return failures;
}

#include "http_test.moc"
