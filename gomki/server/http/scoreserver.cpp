// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoreserver.h"

#include "api.h"
#include "pages.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <algorithm>

namespace gomki::server {

namespace {

const QByteArray Html = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray Json = QByteArrayLiteral("application/json");
constexpr int TableLength = 100;
constexpr int LongestApiList = 1000;
constexpr int LongestRadius = 50;

using Header = QPair<QByteArray, QByteArray>;
const Header NoStore{"Cache-Control", "no-store"};

// Answers other than the tables are not kept: a submission's answer is for its sender, and a
// refusal passes.
Response html(int status, const QByteArray& body) {
    return {status, Html, body, {NoStore}};
}

Response json(int status, const QByteArray& body) {
    return {status, Json, body, {NoStore}};
}

// The values of a header in all its lines, in their order.
QList<QByteArray> values(const QHttpServerRequest& request, const QByteArray& header) {
    QList<QByteArray> found;
    for (const auto& [name, value] : request.headers()) {
        if (name.compare(header, Qt::CaseInsensitive) == 0)
            found << value;
    }
    return found;
}

// The answer built from a table of this revision has this tag; a client that holds it asks
// with If-None-Match whether it is still the one to show.
QByteArray entityTag(qint64 revision) {
    return '"' + QByteArray::number(revision) + '"';
}

bool holds(const QHttpServerRequest& request, const QByteArray& tag) {
    for (const QByteArray& line : values(request, "If-None-Match")) {
        for (QByteArray held : line.split(',')) {
            held = held.trimmed();
            if (held.startsWith("W/"))
                held = held.sliced(2);
            if (held == "*" || held == tag)
                return true;
        }
    }
    return false;
}

// A browser tells which site a request comes from. A submission from another site, even one
// under the same domain, is a page making its visitor's browser send a record: gomki's own
// requests come as "none", and a player's click on this server's pages as "same-origin".
bool fromAnotherSite(const QHttpServerRequest& request) {
    for (const QByteArray& site : values(request, "Sec-Fetch-Site")) {
        const QByteArray value = site.trimmed().toLower();
        if (value == "cross-site" || value == "same-site")
            return true;
    }
    return false;
}

// An answer while the database is down: the store tries it again after its pause.
Response retryLater(Response down) {
    down.headers.append(Header("Retry-After", QByteArray::number(ScoreStore::RetryPause.count())));
    return down;
}

std::optional<QByteArray> listed(const std::optional<QList<Entry>>& entries) {
    return entries ? std::optional(api::entries(*entries)) : std::nullopt;
}

// How the log names a refused record.
QString faultName(RecordFault fault) {
    switch (fault) {
    case RecordFault::Incomplete:
        return QStringLiteral("incomplete");
    case RecordFault::NotANumber:
        return QStringLiteral("not a number");
    case RecordFault::Forged:
        return QStringLiteral("forged");
    case RecordFault::NameTooLong:
        return QStringLiteral("name too long");
    case RecordFault::CountryTooLong:
        return QStringLiteral("country too long");
    case RecordFault::ControlCharacter:
        return QStringLiteral("control character");
    case RecordFault::Unreadable:
        return QStringLiteral("unreadable");
    }
    return QStringLiteral("refused");
}

// An address on this machine or a private network: where a reverse proxy would be.
bool nearby(QHostAddress address) {
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped)
        address = QHostAddress(ipv4);
    static const QList<QPair<QHostAddress, int>> privateNetworks = {
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16"))};
    return address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast() ||
           std::any_of(privateNetworks.cbegin(), privateNetworks.cend(),
                       [&](const auto& network) { return address.isInSubnet(network); });
}

// A whole number in [least, most] from the query, the fallback when the parameter is absent.
std::optional<qint64> parameter(const QUrlQuery& query, const QString& name, qint64 fallback,
                                qint64 least, qint64 most) {
    if (!query.hasQueryItem(name))
        return fallback;
    bool ok = false;
    const qint64 value = query.queryItemValue(name).toLongLong(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

ScoreServer::ScoreServer(ScoreStore& store, SubmissionLimit& limit, ServerLog& log,
                         const ConnectionLimits& connections, ConnectionCounts& counts,
                         QObject* parent)
    : QAbstractHttpServer(parent), store_(store),
      recorder_([&store](const Submission& submission, const Done& done) {
          done(store.record(submission, QDateTime::currentDateTimeUtc(), AroundRadius));
      }),
      limit_(limit), log_(log), tcp_(new GuardedTcpServer(connections, counts, log, this)) {}

bool ScoreServer::serve(qintptr listening) {
    if (!tcp_->shareListeningSocket(listening))
        return false;
    bind(tcp_);
    return true;
}

// The connection's policy, and its line of answers, outlive a request only while the connection
// lasts.
bool ScoreServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ConnectionPolicy* policy = ConnectionPolicy::of(socket);
    const qint64 place = policy->reserve();
    answer(request, [policy = QPointer(policy), place](const Response& response) {
        if (policy)
            policy->deliver(place, response);
    });
    return true;
}

// Never called: handleRequest answers every request, unknown addresses with 404.
void ScoreServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

// A request comes here only within the limits of its connection (ConnectionPolicy). HEAD is
// answered as GET, its body left out, except where GET would enter a record.
void ScoreServer::answer(const QHttpServerRequest& request, const Reply& reply) {
    const QString path = request.url().path();
    const bool submitting = path == SubmissionPath;
    const auto method = request.method();
    if (method != QHttpServerRequest::Method::Get &&
        (method != QHttpServerRequest::Method::Head || submitting)) {
        Response refused =
            html(405, pages::message(QStringLiteral("Niedozwolona metoda"),
                                     submitting ? QStringLiteral("Wpis przyjmuje się "
                                                                 "tylko przez GET.")
                                                : QStringLiteral("Ten serwer odpowiada "
                                                                 "tylko na GET i HEAD.")));
        refused.headers.append(Header("Allow", submitting ? "GET" : "GET, HEAD"));
        return reply(refused);
    }
    if (submitting)
        return submission(request, reply);
    reply(page(path, request));
}

Response ScoreServer::page(const QString& path, const QHttpServerRequest& request) {
    noticeForwarding(request);
    const QUrl url = request.url();
    if (path == u"/") {
        const auto answer =
            fromTable(request, worldPage_, Html, [this]() -> std::optional<QByteArray> {
                const auto entries = store_.world(1, TableLength);
                return entries ? std::optional(pages::worldTable(*entries)) : std::nullopt;
            });
        return answer ? *answer : unavailable();
    }
    if (path == u"/kraj") {
        const QString country =
            QUrlQuery(url).queryItemValue(QStringLiteral("nazwa"), QUrl::FullyDecoded);
        auto kept = countryPages_.find(country);
        if (kept == countryPages_.end()) {
            // Any name may be asked for: past a few dozen the pages kept start over.
            if (countryPages_.size() >= KeptCountries)
                countryPages_.clear();
            kept = countryPages_.emplace(country, Kept{}).first;
        }
        const auto answer =
            fromTable(request, kept->second, Html, [&]() -> std::optional<QByteArray> {
                const auto entries = store_.country(country, TableLength);
                return entries ? std::optional(pages::countryTable(country, *entries))
                               : std::nullopt;
            });
        return answer ? *answer : unavailable();
    }
    if (path.startsWith(u"/api/"))
        return apiAnswer(path, request);
    return html(404, pages::message(QStringLiteral("Nie ma takiej strony"),
                                    QStringLiteral("Pod tym adresem nic nie ma.")));
}

// The record is the whole query: raw, a "#" in it cut off as the start of a fragment and put
// back, or percent-encoded. A record another site made a browser send is refused before it
// counts against the player's limit.
void ScoreServer::submission(const QHttpServerRequest& request, const Reply& reply) {
    noticeForwarding(request);
    if (fromAnotherSite(request)) {
        log_.refused(QStringLiteral("submissions sent by other sites (403)"));
        return reply(html(403, pages::message(QStringLiteral("Wpis odrzucony"),
                                              QStringLiteral("Wyniki przyjmujemy tylko z gry "
                                                             "Gomki, nie z innych stron. Nic nie "
                                                             "zostało zapisane."))));
    }
    if (!limit_.admit(clientAddress(request), SubmissionLimit::Clock::now(), store_)) {
        log_.refused(QStringLiteral("submissions over the limit of an address (429)"));
        Response refused = html(429, pages::message(QStringLiteral("Zbyt wiele wpisów"),
                                                    QStringLiteral("Z tego adresu wysłano w "
                                                                   "ostatniej minucie zbyt wiele "
                                                                   "wpisów. Spróbuj za chwilę.")));
        // The limit counts the last minute.
        refused.headers.append(Header("Retry-After", "60"));
        return reply(refused);
    }
    const QUrl url = request.url();
    QString query = url.query(QUrl::FullyEncoded);
    if (url.hasFragment())
        query += u'#' + url.fragment(QUrl::FullyEncoded);
    const auto read = readRecord(query.toUtf8());
    if (const auto* fault = std::get_if<RecordFault>(&read)) {
        log_.refused(QStringLiteral("records refused as %1 (400)").arg(faultName(*fault)));
        return reply(html(400, pages::refused(*fault)));
    }
    recorder_(std::get<Submission>(read), [this, reply](const std::optional<Recorded>& recorded) {
        if (!recorded)
            return reply(unavailable());
        databaseAnswered(true);
        reply(html(200, pages::recorded(*recorded)));
    });
}

Response ScoreServer::apiAnswer(const QString& path, const QHttpServerRequest& request) {
    const QUrlQuery query(request.url());
    const auto bad = [](const QString& why) { return json(400, api::error(why)); };
    // Only the world's first hundred is asked often enough to keep; the other lists are built
    // for each request, or answered 304 while the client holds the one of this revision.
    Kept fresh;
    Build build;
    Kept* kept = &fresh;
    if (path == u"/api/world") {
        const auto from = parameter(query, QStringLiteral("from"), 1, 1, INT32_MAX);
        const auto count =
            parameter(query, QStringLiteral("count"), TableLength, 1, LongestApiList);
        if (!from || !count)
            return bad(QStringLiteral("from: 1 or more; count: 1 to 1000"));
        if (*from == 1 && *count == TableLength)
            kept = &worldList_;
        build = [this, from = *from, count = static_cast<int>(*count)] {
            return listed(store_.world(from, count));
        };
    } else if (path == u"/api/country") {
        const auto count =
            parameter(query, QStringLiteral("count"), TableLength, 1, LongestApiList);
        if (!query.hasQueryItem(QStringLiteral("name")) || !count)
            return bad(QStringLiteral("name: a country; count: 1 to 1000"));
        build = [this, name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded),
                 count = static_cast<int>(*count)] { return listed(store_.country(name, count)); };
    } else if (path == u"/api/around") {
        const auto radius =
            parameter(query, QStringLiteral("radius"), AroundRadius, 0, LongestRadius);
        const auto place = parameter(query, QStringLiteral("place"), 0, 1, INT32_MAX);
        const auto id = parameter(query, QStringLiteral("id"), 0, 1, INT64_MAX);
        if (!radius || !place || !id || (*place == 0) == (*id == 0))
            return bad(QStringLiteral("place or id: 1 or more; radius: 0 to 50"));
        build = [this, place = *place, id = *id, radius = static_cast<int>(*radius)] {
            return listed(place ? store_.aroundPlace(place, radius)
                                : store_.aroundEntry(id, radius));
        };
    } else {
        return json(404, api::error(QStringLiteral("no such list")));
    }
    const auto answer = fromTable(request, *kept, Json, build);
    return answer ? *answer : apiUnavailable();
}

// The answer from the table as it is now: 304 when the client holds it already, else the one
// kept while the table's revision is the one it was built from, else a new one. The revision is
// read first: a change made while the answer is built gives a newer revision, so the answer
// kept under the older one is built again at the next request, and a client holding it is sent
// the new one. A table that changes at any time is asked again each time it is shown.
std::optional<Response> ScoreServer::fromTable(const QHttpServerRequest& request, Kept& kept,
                                               const QByteArray& contentType, const Build& build) {
    const auto revision = store_.revision();
    if (!revision)
        return std::nullopt;
    const QByteArray tag = entityTag(*revision);
    const QList<Header> headers = {{"Cache-Control", "no-cache"}, {"ETag", tag}};
    if (holds(request, tag)) {
        databaseAnswered(true);
        return Response{304, {}, {}, headers};
    }
    if (kept.revision != *revision) {
        auto body = build();
        if (!body)
            return std::nullopt;
        kept = {*revision, std::move(*body)};
    }
    databaseAnswered(true);
    return Response{200, contentType, kept.body, headers};
}

// Behind a proxy, the address the proxy added last to X-Forwarded-For: a client may send lines
// of its own, which come before the proxy's, whether the proxy adds its own line or appends to
// the client's last one.
QString ScoreServer::clientAddress(const QHttpServerRequest& request) {
    if (behindProxy_) {
        const QList<QByteArray> lines = values(request, "X-Forwarded-For");
        if (!lines.isEmpty()) {
            const QByteArray last = lines.last().split(',').last().trimmed();
            if (!last.isEmpty())
                return QString::fromLatin1(last);
        }
    }
    return request.remoteAddress().toString();
}

// A proxy on this machine or network that names its clients, when the server was not told it is
// behind one: every player then counts as the proxy.
void ScoreServer::noticeForwarding(const QHttpServerRequest& request) {
    if (behindProxy_ || !nearby(request.remoteAddress()) ||
        values(request, "X-Forwarded-For").isEmpty())
        return;
    log_.forwardedWithoutProxy(request.remoteAddress());
}

void ScoreServer::databaseAnswered(bool answered) {
    if (answered == !databaseDown_)
        return;
    databaseDown_ = !answered;
    if (databaseDown_)
        log_.databaseDown(store_.lastError());
    else
        log_.databaseBack();
}

Response ScoreServer::apiUnavailable() {
    databaseAnswered(false);
    return retryLater(json(503, api::error(QStringLiteral("the database does not answer"))));
}

Response ScoreServer::unavailable() {
    databaseAnswered(false);
    return retryLater(html(503, pages::message(QStringLiteral("Tabela chwilowo niedostępna"),
                                               QStringLiteral("Baza wyników nie odpowiada. "
                                                              "Spróbuj ponownie za chwilę."))));
}

} // namespace gomki::server
