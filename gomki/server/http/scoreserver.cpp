// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoreserver.h"

#include "api.h"
#include "pages.h"

#include <QDateTime>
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
constexpr qsizetype LongestTarget = 2048;

Response html(int status, const QByteArray& body) {
    return {status, Html, body};
}

Response json(int status, const QByteArray& body) {
    return {status, Json, body};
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

ScoreServer::ScoreServer(ScoreStore& store, SubmissionLimit& limit,
                         const ConnectionLimits& connections, std::atomic<int>& openConnections,
                         QObject* parent)
    : QAbstractHttpServer(parent), store_(store),
      recorder_([&store](const Submission& submission, const Done& done) {
          done(store.record(submission, QDateTime::currentDateTimeUtc(), AroundRadius));
      }),
      limit_(limit), tcp_(new GuardedTcpServer(connections, openConnections, this)) {}

bool ScoreServer::serve(qintptr listening) {
    if (!tcp_->shareListeningSocket(listening))
        return false;
    bind(tcp_);
    return true;
}

// The connection's line of answers outlives a request only while the connection lasts.
bool ScoreServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    tcp_->requestDone(socket);
    AnswerLine* line = AnswerLine::of(socket);
    const qint64 place = line->reserve(makeResponder(request, socket));
    answer(request, [line = QPointer(line), place](const Response& response) {
        if (line)
            line->deliver(place, response);
    });
    return true;
}

// Never called: handleRequest answers every request, unknown addresses with 404.
void ScoreServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

void ScoreServer::answer(const QHttpServerRequest& request, const Reply& reply) {
    // Longer requests are refused before they are read (ConnectionLimits); an address within
    // that is still refused past this length.
    const QUrl url = request.url();
    if (url.toEncoded().size() > LongestTarget)
        return reply(html(414, pages::message(QStringLiteral("Adres za długi"),
                                              QStringLiteral("Adres strony jest za długi."))));
    if (request.method() != QHttpServerRequest::Method::Get)
        return reply(html(405, pages::message(QStringLiteral("Niedozwolona metoda"),
                                              QStringLiteral("Ten serwer odpowiada tylko na "
                                                             "GET."))));
    const QString path = url.path();
    if (path == SubmissionPath)
        return submission(request, reply);
    reply(page(path, request));
}

Response ScoreServer::page(const QString& path, const QHttpServerRequest& request) {
    const QUrl url = request.url();
    if (path == u"/") {
        const auto body = fromTable(worldPage_, [this]() -> std::optional<QByteArray> {
            const auto entries = store_.world(1, TableLength);
            return entries ? std::optional(pages::worldTable(*entries)) : std::nullopt;
        });
        return body ? html(200, *body) : unavailable();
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
        const auto body = fromTable(kept->second, [&]() -> std::optional<QByteArray> {
            const auto entries = store_.country(country, TableLength);
            return entries ? std::optional(pages::countryTable(country, *entries)) : std::nullopt;
        });
        return body ? html(200, *body) : unavailable();
    }
    if (path.startsWith(u"/api/"))
        return apiAnswer(path, request);
    return html(404, pages::message(QStringLiteral("Nie ma takiej strony"),
                                    QStringLiteral("Pod tym adresem nic nie ma.")));
}

// The record is the whole query: raw, a "#" in it cut off as the start of a fragment and put
// back, or percent-encoded.
void ScoreServer::submission(const QHttpServerRequest& request, const Reply& reply) {
    if (!limit_.admit(clientAddress(request), SubmissionLimit::Clock::now(), store_))
        return reply(html(429, pages::message(QStringLiteral("Zbyt wiele wpisów"),
                                              QStringLiteral("Z tego adresu wysłano w ostatniej "
                                                             "minucie zbyt wiele wpisów. Spróbuj "
                                                             "za chwilę."))));
    const QUrl url = request.url();
    QString query = url.query(QUrl::FullyEncoded);
    if (url.hasFragment())
        query += u'#' + url.fragment(QUrl::FullyEncoded);
    const auto read = readRecord(query.toUtf8());
    if (const auto* fault = std::get_if<RecordFault>(&read))
        return reply(html(400, pages::refused(*fault)));
    recorder_(std::get<Submission>(read), [this, reply](const std::optional<Recorded>& recorded) {
        reply(recorded ? html(200, pages::recorded(*recorded)) : unavailable());
    });
}

Response ScoreServer::apiAnswer(const QString& path, const QHttpServerRequest& request) {
    const QUrlQuery query(request.url());
    const auto bad = [](const QString& why) { return json(400, api::error(why)); };
    std::optional<QList<Entry>> entries;
    if (path == u"/api/world") {
        const auto from = parameter(query, QStringLiteral("from"), 1, 1, INT32_MAX);
        const auto count =
            parameter(query, QStringLiteral("count"), TableLength, 1, LongestApiList);
        if (!from || !count)
            return bad(QStringLiteral("from: 1 or more; count: 1 to 1000"));
        if (*from == 1 && *count == TableLength) {
            const auto body = fromTable(worldList_, [this]() -> std::optional<QByteArray> {
                const auto top = store_.world(1, TableLength);
                return top ? std::optional(api::entries(*top)) : std::nullopt;
            });
            return body ? json(200, *body) : apiUnavailable();
        }
        entries = store_.world(*from, static_cast<int>(*count));
    } else if (path == u"/api/country") {
        const auto count =
            parameter(query, QStringLiteral("count"), TableLength, 1, LongestApiList);
        if (!query.hasQueryItem(QStringLiteral("name")) || !count)
            return bad(QStringLiteral("name: a country; count: 1 to 1000"));
        entries = store_.country(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded),
                                 static_cast<int>(*count));
    } else if (path == u"/api/around") {
        const auto radius =
            parameter(query, QStringLiteral("radius"), AroundRadius, 0, LongestRadius);
        const auto place = parameter(query, QStringLiteral("place"), 0, 1, INT32_MAX);
        const auto id = parameter(query, QStringLiteral("id"), 0, 1, INT64_MAX);
        if (!radius || !place || !id || (*place == 0) == (*id == 0))
            return bad(QStringLiteral("place or id: 1 or more; radius: 0 to 50"));
        entries = *place ? store_.aroundPlace(*place, static_cast<int>(*radius))
                         : store_.aroundEntry(*id, static_cast<int>(*radius));
    } else {
        return json(404, api::error(QStringLiteral("no such list")));
    }
    return entries ? json(200, api::entries(*entries)) : apiUnavailable();
}

// The kept answer while the table's revision is the one it was built from, else a new one. The
// revision is read first: a change made while the answer is built gives a newer revision, so
// the answer kept under the older one is built again at the next request.
std::optional<QByteArray>
ScoreServer::fromTable(Kept& kept, const std::function<std::optional<QByteArray>()>& build) {
    const auto revision = store_.revision();
    if (!revision)
        return std::nullopt;
    if (kept.revision != *revision) {
        auto body = build();
        if (!body)
            return std::nullopt;
        kept = {*revision, std::move(*body)};
    }
    return kept.body;
}

QString ScoreServer::clientAddress(const QHttpServerRequest& request) const {
    if (behindProxy_) {
        for (const auto& [name, value] : request.headers()) {
            if (name.compare("X-Forwarded-For", Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(value.split(',').last().trimmed());
        }
    }
    return request.remoteAddress().toString();
}

Response ScoreServer::apiUnavailable() {
    qWarning("database: %s", qPrintable(store_.lastError()));
    return json(503, api::error(QStringLiteral("the database does not answer")));
}

Response ScoreServer::unavailable() {
    qWarning("database: %s", qPrintable(store_.lastError()));
    return html(503, pages::message(QStringLiteral("Tabela chwilowo niedostępna"),
                                    QStringLiteral("Baza wyników nie odpowiada. Spróbuj ponownie "
                                                   "za chwilę.")));
}

} // namespace gomki::server
