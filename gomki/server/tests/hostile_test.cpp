// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// The real gomki-server against clients that try to make it hold what it should not: answers
// never read, connections held, framing read two ways, files run out. Each group of attacks
// that do not disturb each other shares one server, started with small limits.

#include "serverprocess.h"
#include "submissionrecord.h"
#include "unprivileged.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

#include <sys/socket.h>

using namespace gomki;
using namespace gomki::server::test;

namespace {

using Socket = std::unique_ptr<QTcpSocket>;

const QByteArray PageRequest = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// A connection from a given address of the loopback network.
Socket connectFrom(quint16 port, const QString& from = QStringLiteral("127.0.0.1")) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(QHostAddress(from));
    socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    socket->waitForConnected(5000);
    return socket;
}

Reply ask(QTcpSocket& socket, const QByteArray& request) {
    socket.write(request);
    return readReply(socket);
}

// What else comes before the server closes the connection; nothing when it does not close it
// within a bound well below any of its timeouts but the one under test.
std::optional<QByteArray> restUntilClosed(QTcpSocket& socket) {
    QByteArray rest;
    QDeadlineTimer deadline(5000);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(50);
        rest += socket.readAll();
    }
    rest += socket.readAll();
    if (socket.state() == QAbstractSocket::ConnectedState)
        return std::nullopt;
    return rest;
}

// The head of an answer that has no body, and the head alone.
QByteArray readHead(QTcpSocket& socket) {
    QDeadlineTimer deadline(10000);
    while (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n") && !deadline.hasExpired())
        socket.waitForReadyRead(50);
    const QByteArray data = socket.peek(socket.bytesAvailable());
    const qsizetype end = data.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : socket.read(end + 4);
}

QByteArray headerOf(const QByteArray& head, const QByteArray& name) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.sliced(colon + 1).trimmed();
    }
    return {};
}

// The server's resident memory in KiB.
qint64 residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)"))
                           .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// A client that never takes an answer: its socket reads nothing from the kernel, and the
// kernel keeps little for it, so that what the server writes stays with the server.
Socket nonReading(quint16 port, const QString& from) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(QHostAddress(from));
    const int small = 4096;
    setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small,
               sizeof small);
    socket->setReadBufferSize(1);
    socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    socket->waitForConnected(5000);
    return socket;
}

// The clients pipeline the world page as clients that send as they go: a few requests a write,
// a write a millisecond. Meanwhile runs between rounds.
void pipelinePages(const std::vector<Socket>& clients, int requests,
                   const std::function<void()>& meanwhile) {
    constexpr int PerWrite = 2;
    for (int sent = 0; sent < requests; sent += PerWrite) {
        for (const Socket& client : clients) {
            client->write(PageRequest.repeated(PerWrite));
            client->flush();
        }
        meanwhile();
        QThread::msleep(1);
    }
}

// The world page made large: a hundred entries.
bool fillTable(quint16 port) {
    Socket socket = connectFrom(port);
    QByteArray requests;
    for (int i = 0; i < 100; ++i)
        requests += "GET /cgi-bin/wpis.cgi?" +
                    WWWScore(QStringLiteral("Gracz %1").arg(i), QStringLiteral("Polska"), i * 10)
                        .toPercentEncoding() +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    socket->write(requests);
    for (int i = 0; i < 100; ++i) {
        if (readReply(*socket).status != 200)
            return false;
    }
    return true;
}

} // namespace

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answersNeverReadDoNotGrowTheServer();
    void manySmallRequestsInOneWriteAreEachWithinTheLimit();
    void theConnectionClosesWhenTheClientAsks_data();
    void theConnectionClosesWhenTheClientAsks();
    void headIsAnsweredWithoutABodyAndOtherMethodsAreRefused_data();
    void headIsAnsweredWithoutABodyAndOtherMethodsAreRefused();
    void doubtfulFramingIsRefusedAndClosed_data();
    void doubtfulFramingIsRefusedAndClosed();
    void oneAddressCannotHoldEveryConnection();
    void behindAProxyTheProxyIsNotCapped();
    void clientsThatDoNotReadAreCutOffAtTheWriteDeadline();
    void runningOutOfFilesLeavesNoClientUnanswered();

private:
    std::unique_ptr<ServerProcess> start(const QStringList& options, int openFiles = 0);

    QTemporaryDir folder_;
    int databases_ = 0;
    // Default limits, a hundred entries in the table.
    std::unique_ptr<ServerProcess> plain_;
    // Four connections, two from one address, a one-second write deadline; a hundred entries.
    std::unique_ptr<ServerProcess> tight_;
};

std::unique_ptr<ServerProcess> HostileTest::start(const QStringList& options, int openFiles) {
    const QString database = folder_.filePath(QStringLiteral("scores%1.sqlite").arg(++databases_));
    auto server = std::make_unique<ServerProcess>(
        QStringList{QStringLiteral("--database"), database, QStringLiteral("--threads"),
                    QStringLiteral("2"), QStringLiteral("--submissions-per-minute"),
                    QStringLiteral("0")} +
            options,
        openFiles);
    if (!server->port())
        qWarning("gomki-server did not start: %s", server->output().constData());
    return server;
}

void HostileTest::initTestCase() {
    QVERIFY(folder_.isValid());
    giveToUnprivileged(folder_.path());
    // The address sanitizer keeps freed memory from reuse for a while: the server's growth is
    // measured without that.
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=1");
    plain_ = start({});
    QVERIFY(plain_->port());
    QVERIFY(fillTable(plain_->port()));
    tight_ = start({QStringLiteral("--max-connections"), QStringLiteral("4"),
                    QStringLiteral("--connections-per-address"), QStringLiteral("2"),
                    QStringLiteral("--write-timeout"), QStringLiteral("1")});
    QVERIFY(tight_->port());
    QVERIFY(fillTable(tight_->port()));
}

void HostileTest::cleanupTestCase() {
    plain_.reset();
    tight_.reset();
}

// A client pipelines the world page again and again and never reads: the server stops reading
// it once a little is unsent, so it holds no more than that, however much the client sends.
void HostileTest::answersNeverReadDoNotGrowTheServer() {
    const quint16 port = plain_->port();
    const qint64 pid = plain_->pid();
    const qsizetype page = get(port, "/").body.size();
    QVERIFY(page > 5000);
    const qint64 before = residentKiB(pid);
    QVERIFY(before > 0);
    constexpr int Requests = 5000;
    // Answering all of it would take this much: the bound is a small part of it.
    QVERIFY(Requests * page / 1024 > 64 * 1024);
    std::vector<Socket> attacker;
    attacker.push_back(nonReading(port, QStringLiteral("127.0.0.1")));
    qint64 most = before;
    const auto measure = [&] { most = std::max(most, residentKiB(pid)); };
    pipelinePages(attacker, Requests, measure);
    QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired()) {
        attacker.front()->waitForBytesWritten(100);
        measure();
    }
    qInfo("resident before %lld KiB, at most %lld KiB while attacked", before, most);
    QVERIFY2(most - before < 24 * 1024, qPrintable(QString::number(most - before)));
    // Others are served all the while.
    QCOMPARE(get(port, "/").status, 200);
}

// Over 8 KiB of small requests in one write: each is within the limit of one request.
void HostileTest::manySmallRequestsInOneWriteAreEachWithinTheLimit() {
    Socket socket = connectFrom(plain_->port());
    const QByteArray one = "GET /api/world?count=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    constexpr int Requests = 400;
    QVERIFY(one.size() * Requests > 2 * 8192);
    socket->write(one.repeated(Requests));
    for (int i = 0; i < Requests; ++i)
        QCOMPARE(readReply(*socket).status, 200);
}

void HostileTest::theConnectionClosesWhenTheClientAsks_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Connection: close")
        << QByteArray("GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n") << true;
    QTest::newRow("close among others")
        << QByteArray("GET / HTTP/1.1\r\nConnection: TE, Close\r\n\r\n") << true;
    QTest::newRow("HTTP/1.0") << QByteArray("GET / HTTP/1.0\r\n\r\n") << true;
    QTest::newRow("HTTP/1.0 kept alive")
        << QByteArray("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n") << false;
    QTest::newRow("HTTP/1.1") << QByteArray("GET / HTTP/1.1\r\nHost: a\r\n\r\n") << false;
}

void HostileTest::theConnectionClosesWhenTheClientAsks() {
    QFETCH(QByteArray, request);
    QFETCH(bool, closes);
    Socket socket = connectFrom(plain_->port());
    // A request sent after the last one is not answered.
    socket->write(request + PageRequest);
    const Reply reply = readReply(*socket);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Connection") == "close", closes);
    if (closes) {
        QCOMPARE(restUntilClosed(*socket), QByteArray());
    } else {
        QCOMPARE(readReply(*socket).status, 200);
        QCOMPARE(ask(*socket, PageRequest).status, 200);
    }
}

void HostileTest::headIsAnsweredWithoutABodyAndOtherMethodsAreRefused_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("allowed");
    QTest::newRow("HEAD a page") << QByteArray("HEAD") << QByteArray("/") << 200 << QByteArray();
    QTest::newRow("HEAD a list") << QByteArray("HEAD") << QByteArray("/api/world") << 200
                                 << QByteArray();
    QTest::newRow("HEAD a submission")
        << QByteArray("HEAD") << QByteArray("/cgi-bin/wpis.cgi?Ala:PL:-256001:-16001") << 405
        << QByteArray("GET");
    for (const char* method : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"})
        QTest::newRow(method) << QByteArray(method) << QByteArray("/") << 405
                              << QByteArray("GET, HEAD");
}

void HostileTest::headIsAnsweredWithoutABodyAndOtherMethodsAreRefused() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, allowed);
    Socket socket = connectFrom(plain_->port());
    const QByteArray length = method == "HEAD" ? "" : "Content-Length: 0\r\n";
    socket->write(method + ' ' + target + " HTTP/1.1\r\nHost: a\r\n" + length + "\r\n");
    if (method != "HEAD") {
        const Reply refused = readReply(*socket);
        QCOMPARE(refused.status, status);
        QCOMPARE(refused.header("Allow"), allowed);
        return;
    }
    const QByteArray head = readHead(*socket);
    QVERIFY2(head.startsWith("HTTP/1.1 " + QByteArray::number(status)), head.constData());
    QCOMPARE(headerOf(head, "Allow"), allowed);
    if (status == 200) {
        const Reply asGet = get(plain_->port(), target);
        QCOMPARE(headerOf(head, "Content-Length").toLongLong(), asGet.body.size());
        QCOMPARE(headerOf(head, "Content-Type"), asGet.header("Content-Type"));
    }
    // No body came: the next answer on the connection starts right after the head.
    QCOMPARE(ask(*socket, "GET /api/world?count=1 HTTP/1.1\r\nHost: a\r\n\r\n").status, 200);
}

void HostileTest::doubtfulFramingIsRefusedAndClosed_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("negative length") << QByteArray("GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n");
    QTest::newRow("length past 2^63")
        << QByteArray("GET / HTTP/1.1\r\nContent-Length: 9223372036854775808\r\n\r\n");
    QTest::newRow("length not a number")
        << QByteArray("GET / HTTP/1.1\r\nContent-Length: 1e3\r\n\r\n");
    QTest::newRow("two lengths") << QByteArray(
        "POST / HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 3\r\n\r\nabc");
    QTest::newRow("length and transfer encoding")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "0\r\n\r\n");
    QTest::newRow("chunked") << QByteArray(
        "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n");
    QTest::newRow("a body on GET") << QByteArray(
        "GET / HTTP/1.1\r\nContent-Length: 27\r\n\r\nGET /nic HTTP/1.1\r\nA: b\r\n\r\n");
    QTest::newRow("a body on HEAD") << QByteArray("HEAD / HTTP/1.1\r\nContent-Length: 2\r\n\r\nab");
    QTest::newRow("space before the colon")
        << QByteArray("GET / HTTP/1.1\r\nContent-Length : 0\r\n\r\n");
    QTest::newRow("folded line") << QByteArray("GET / HTTP/1.1\r\nX-A: b\r\n c\r\n\r\n");
    QTest::newRow("not HTTP/1") << QByteArray("GET / HTTP/2.0\r\n\r\n");
}

void HostileTest::doubtfulFramingIsRefusedAndClosed() {
    QFETCH(QByteArray, request);
    Socket socket = connectFrom(plain_->port());
    socket->write(request + PageRequest);
    QCOMPARE(readReply(*socket).status, 400);
    QCOMPARE(restUntilClosed(*socket), QByteArray());
}

void HostileTest::oneAddressCannotHoldEveryConnection() {
    const quint16 port = tight_->port();
    {
        const Socket first = connectFrom(port);
        const Socket second = connectFrom(port);
        QCOMPARE(ask(*first, PageRequest).status, 200);
        QCOMPARE(ask(*second, PageRequest).status, 200);
        const Socket third = connectFrom(port);
        QCOMPARE(ask(*third, PageRequest).status, 503);
        const Socket other = connectFrom(port, QStringLiteral("127.0.0.2"));
        QCOMPARE(ask(*other, PageRequest).status, 200);
    }
    // The address's connections are counted out once they end.
    int status = 0;
    for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
        QThread::msleep(100);
        status = get(port, "/").status;
    }
    QCOMPARE(status, 200);
}

// Behind a proxy every connection comes from it: only the sum is capped.
void HostileTest::behindAProxyTheProxyIsNotCapped() {
    const auto server = start({QStringLiteral("--behind-proxy"),
                               QStringLiteral("--connections-per-address"), QStringLiteral("2")});
    QVERIFY(server->port());
    std::vector<Socket> proxied;
    for (int i = 0; i < 4; ++i) {
        proxied.push_back(connectFrom(server->port()));
        QCOMPARE(ask(*proxied.back(), PageRequest).status, 200);
    }
}

// As many clients as the server has connections pipeline requests and never read: each is cut
// off once its answers have waited for it past the write deadline, and the server serves again.
void HostileTest::clientsThatDoNotReadAreCutOffAtTheWriteDeadline() {
    const quint16 port = tight_->port();
    std::vector<Socket> attackers;
    for (int i = 2; i <= 5; ++i)
        attackers.push_back(nonReading(port, QStringLiteral("127.0.0.%1").arg(i)));
    // Every slot is taken.
    QCOMPARE(get(port, "/").status, 503);
    pipelinePages(attackers, 2000, [] {});
    int status = 503;
    QDeadlineTimer deadline(10000);
    while (status != 200 && !deadline.hasExpired()) {
        for (const Socket& attacker : attackers)
            attacker->waitForBytesWritten(10);
        status = get(port, "/").status;
    }
    QCOMPARE(status, 200);
}

// With the open-file limit far below --max-connections, a crowd of clients at once each get an
// answer, a page or 503, and a client that comes after still gets a page.
void HostileTest::runningOutOfFilesLeavesNoClientUnanswered() {
    const auto server = start({QStringLiteral("--max-connections"), QStringLiteral("1000")}, 128);
    QVERIFY(server->port());
    QVERIFY2(server->output().contains("--max-connections 1000 does not fit the open-file limit"),
             server->output().constData());

    constexpr int Clients = 150;
    std::vector<Socket> crowd;
    for (int i = 0; i < Clients; ++i) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost(QStringLiteral("127.0.0.1"), server->port());
    }
    for (const Socket& client : crowd) {
        client->waitForConnected(5000);
        client->write(PageRequest);
    }
    QMap<int, int> statuses;
    for (const Socket& client : crowd)
        ++statuses[readReply(*client).status];
    QVERIFY2(statuses.keys() == (QList<int>{200, 503}),
             qPrintable(QStringLiteral("%1 pages, %2 refused, %3 unanswered")
                            .arg(statuses.value(200))
                            .arg(statuses.value(503))
                            .arg(Clients - statuses.value(200) - statuses.value(503))));
    QCOMPARE(statuses.value(200) + statuses.value(503), Clients);
    crowd.clear();
    int status = 0;
    for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
        QThread::msleep(100);
        status = get(server->port(), "/").status;
    }
    QCOMPARE(status, 200);
}

QTEST_GUILESS_MAIN(HostileTest)

#include "hostile_test.moc"
