// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// gomki-server: serves the world table and takes gomki's submissions; "list" and "remove"
// moderate the table.

#include "scorestore.h"
#include "serverthreads.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace gomki::server;

namespace {

// Written by the signal handler and watched by the event loop: a handler has no object to call
// into, so the two ends live in a global, [1] for writing and [0] for the notifier.
int signalPipe[2];

// The handler only writes one byte, since write() may be called from a signal handler while Qt may
// not; the byte's value is never looked at, as the notifier reacts to the read end becoming
// readable.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so that the database is closed as it should be.
void quitOnSignals(QCoreApplication& app) {
    // When the pair cannot be made no handlers are installed, and SIGTERM and SIGINT keep their
    // default action of ending the process at once.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // Parented to the application, so it is deleted with it; its activation quits the event loop
    // that serve() returns from.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // The handlers are installed only after the pair and the notifier exist, so that no byte is
    // written before anything watches for it.
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

// Returns exit status 1, so that callers can end with return fail(...).
int fail(const QString& message) {
    std::fprintf(stderr, "gomki-server: %s\n", qPrintable(message));
    return 1;
}

// Empty when the value is not an integer or lies outside least..most: with 0..65535, "--port
// 70000" and "--port 80x" both give nothing.
std::optional<int> number(const QCommandLineParser& options, const QString& name, int least,
                          int most) {
    bool ok = false;
    const int value = options.value(name).toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

// Files the server holds besides its connections: the standard ones, the signal pipe, the
// listening socket and each thread's copy of it, each thread's database files (SQLite's database,
// log and index, or one PostgreSQL connection) and event notifier, the file kept spare to refuse
// clients with, and room for a connection being refused.
int filesBesideConnections(int threads) {
    // With 2 threads this is 32 + 8 × 4 = 64 files; with 256 threads, 32 + 8 × 258 = 2096.
    return 32 + 8 * (threads + 2);
}

// The connections that fit in the open-file limit, raised first as far as it may be.
qint64 connectionsThatFit(int threads) {
    // A failing getrlimit gives 0, which serve() reports as no room for connections.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 0;
    // The soft limit is raised to the hard one. If that is refused the limit is read again, so
    // that the one in force is used: with soft 1024 and hard 4096, 2 threads leave 4096 − 64 =
    // 4032 connections.
    if (files.rlim_cur != files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0)
            getrlimit(RLIMIT_NOFILE, &files);
    }
    // No limit: INT32_MAX is far above the largest --max-connections, so the clamp below never
    // applies.
    if (files.rlim_cur == RLIM_INFINITY)
        return INT32_MAX;
    // May be zero or negative: a limit of 64 with 2 threads gives 0. The tests' limit of 128 with
    // 2 threads gives 64, so --max-connections 1000 is lowered to 64.
    return static_cast<qint64>(files.rlim_cur) - filesBesideConnections(threads);
}

// Checks every option, fits the connection limit to the open-file limit, opens the database,
// starts the threads and runs the event loop until a signal quits it; returns the exit status.
int serve(const QCommandLineParser& options, const DatabaseConfig& config, ScoreStore& store) {
    // QHostAddress is null for text that is not an address.
    const QHostAddress address(options.value(QStringLiteral("listen")));
    if (address.isNull())
        return fail(QStringLiteral("--listen: not an address: ") +
                    options.value(QStringLiteral("listen")));
    const auto port = number(options, QStringLiteral("port"), 0, 65535);
    const auto perMinute = number(options, QStringLiteral("submissions-per-minute"), 0, 1000000);
    const auto connections = number(options, QStringLiteral("max-connections"), 1, 100000);
    const auto requestSeconds = number(options, QStringLiteral("request-timeout"), 1, 3600);
    const auto idleSeconds = number(options, QStringLiteral("idle-timeout"), 1, 3600);
    const auto writeSeconds = number(options, QStringLiteral("write-timeout"), 1, 3600);
    const auto perAddress = number(options, QStringLiteral("connections-per-address"), 1, 100000);
    const auto threads = number(options, QStringLiteral("threads"), 1, 256);
    // Every number is checked before any is used, and one message covers whichever is out of
    // range.
    if (!port || !perMinute || !connections || !requestSeconds || !idleSeconds || !writeSeconds ||
        !perAddress || !threads)
        return fail(QStringLiteral("a number option is out of its range (see --help)"));
    ConnectionLimits limits;
    limits.connections = *connections;
    limits.perAddress = *perAddress;
    limits.requestSeconds = *requestSeconds;
    limits.idleSeconds = *idleSeconds;
    limits.writeSeconds = *writeSeconds;
    const qint64 fit = connectionsThatFit(*threads);
    if (fit < 1)
        return fail(QStringLiteral("the open-file limit leaves no room for connections: %1 "
                                   "threads need %2 files of it besides them (raise it: ulimit "
                                   "-n, LimitNOFILE)")
                        .arg(*threads)
                        .arg(filesBesideConnections(*threads)));
    // Too many connections is not fatal: the limit is lowered to what fits, and the operator is
    // told once.
    if (limits.connections > fit) {
        std::fprintf(stderr,
                     "gomki-server: --max-connections %d does not fit the open-file limit; "
                     "serving at most %lld connections at once (raise it: ulimit -n, "
                     "LimitNOFILE)\n",
                     limits.connections, static_cast<long long>(fit));
        limits.connections = static_cast<int>(fit);
    }

    // Open it now, so that a database that cannot be used is told at once. A file that cannot be
    // opened now will not open later: that is a fault of the set-up. A database server may yet
    // come, or be put right, and is asked again as requests come.
    if (!store.size()) {
        // A store that is not shared cannot come right later, so serving stops with status 1.
        // Otherwise the error is told and serving starts anyway.
        if (!store.shared())
            return fail(store.lastError());
        std::fprintf(stderr, "gomki-server: %s; trying again as requests come\n",
                     qPrintable(store.lastError()));
    }
    // Declared before the threads that hold a reference to it, so it is destroyed after them.
    SubmissionLimit limit(*perMinute);
    ServerThreads server(
        ServerSettings{config, *threads, limits, options.isSet(QStringLiteral("behind-proxy"))},
        limit);
    // With port 0 the system picks one, and bound is the port actually taken; 0 means listening or
    // starting a thread failed.
    const quint16 bound = server.listen(address, static_cast<quint16>(*port));
    if (bound == 0)
        return fail(
            QStringLiteral("cannot listen on %1 port %2").arg(address.toString()).arg(*port));
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + address.toString() + u']'
                             : address.toString();
    std::printf("gomki-server: listening on http://%s:%u\n", qPrintable(host), bound);
    // Flushed, so that a reader on a pipe, where stdout is fully buffered, sees the line at once.
    std::fflush(stdout);
    // Returns once a signal quits the loop; ServerThreads is then destroyed, ending the threads in
    // the order its destructor keeps.
    return QCoreApplication::exec();
}

// --country takes the place of the world table and then --from is not used.
int list(const QCommandLineParser& options, ScoreStore& store) {
    const auto from = number(options, QStringLiteral("from"), 1, INT32_MAX);
    const auto count = number(options, QStringLiteral("count"), 1, INT32_MAX);
    if (!from || !count)
        return fail(QStringLiteral("--from and --count take 1 or more"));
    const auto entries = options.isSet(QStringLiteral("country"))
                             ? store.country(options.value(QStringLiteral("country")), *count)
                             : store.world(*from, *count);
    // Empty means the database did not answer; an empty table prints only the heading.
    if (!entries)
        return fail(QStringLiteral("the database does not answer: ") + store.lastError());
    // Entries stored before control and format characters were refused may hold them: shown
    // escaped, they neither act on the terminal nor hide among the letters.
    std::printf("%-8s %-10s %-10s %-10s %-15s %s\n", "place", "id", "score", "entered", "name",
                "country");
    for (const Entry& e : *entries) {
        std::printf("%-8lld %-10lld %-10d %-10s %-15s %s\n", static_cast<long long>(e.place),
                    static_cast<long long>(e.id), e.score,
                    qPrintable(e.entered.toString(QStringLiteral("yyyy-MM-dd"))),
                    qPrintable(gomki::controlCharactersShown(e.name)),
                    qPrintable(gomki::controlCharactersShown(e.country)));
    }
    return 0;
}

// Removes each id in turn: an id that is not a number, or names no entry, is told and the rest go
// on, but a database that does not answer stops at once.
int remove(const QStringList& ids, ScoreStore& store) {
    if (ids.isEmpty())
        return fail(QStringLiteral("remove: name the entries to remove by their id (see list)"));
    int status = 0;
    for (const QString& text : ids) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        // A non-number counts as removing nothing, so it is reported as "no entry" and not as a
        // database failure.
        const auto removed = ok ? store.remove(id) : std::optional(false);
        if (!removed)
            return fail(QStringLiteral("the database does not answer: ") + store.lastError());
        if (*removed) {
            std::printf("removed %s\n", qPrintable(text));
        } else {
            // Once one id is missing the status stays 1, whatever later ids do.
            status = fail(QStringLiteral("no entry %1").arg(text));
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Every page is built in memory that glibc would otherwise give back to the kernel after
    // each request and fault in again for the next: that took a third of the server's time.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    // Blocks under 1 MiB come from the heap rather than their own mapping, and free memory at the
    // top of the heap is given back only past 8 MiB.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gomki-server"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral(
        "gomki's score server. Without a command it serves the world table and "
        "takes submissions; \"list\" shows entries, \"remove ID...\" removes them."));
    options.addHelpOption();
    options.addPositionalArgument(QStringLiteral("command"),
                                  QStringLiteral("serve (the default), list, or remove ID..."));
    options.addOptions({
        {QStringLiteral("database"),
         QStringLiteral("The SQLite file (default: scores.sqlite in "
                        "the user's data folder)."),
         QStringLiteral("path")},
        {QStringLiteral("postgresql"),
         QStringLiteral("Keep the scores in PostgreSQL, reached by this libpq connection string "
                        "(\"host=... dbname=... user=...\")."),
         QStringLiteral("conninfo")},
        {QStringLiteral("listen"), QStringLiteral("The address to listen on."),
         QStringLiteral("address"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("port"), QStringLiteral("The port to listen on; 0 for any free one."),
         QStringLiteral("port"), QStringLiteral("8080")},
        {QStringLiteral("submissions-per-minute"),
         QStringLiteral("Submissions one address may make in a minute; 0 for no limit."),
         QStringLiteral("n"), QString::number(SubmissionLimit::DefaultPerMinute)},
        {QStringLiteral("max-connections"), QStringLiteral("Connections open at once."),
         QStringLiteral("n"), QString::number(ConnectionLimits{}.connections)},
        {QStringLiteral("request-timeout"),
         QStringLiteral("Seconds a client has to send a whole request."), QStringLiteral("s"),
         QString::number(ConnectionLimits{}.requestSeconds)},
        {QStringLiteral("idle-timeout"),
         QStringLiteral("Seconds a kept-alive connection may wait for its next request."),
         QStringLiteral("s"), QString::number(ConnectionLimits{}.idleSeconds)},
        {QStringLiteral("write-timeout"),
         QStringLiteral("Seconds a client has to take the answers written to it; a connection "
                        "whose answers wait longer is cut off."),
         QStringLiteral("s"), QString::number(ConnectionLimits{}.writeSeconds)},
        {QStringLiteral("connections-per-address"),
         QStringLiteral("Connections one address may hold open at once (not counted with "
                        "--behind-proxy)."),
         QStringLiteral("n"), QString::number(ConnectionLimits{}.perAddress)},
        {QStringLiteral("threads"),
         QStringLiteral("Threads that answer requests, each with its own database connection."),
         QStringLiteral("n"), QString::number(std::max(QThread::idealThreadCount(), 2))},
        {QStringLiteral("behind-proxy"),
         QStringLiteral("Count submissions by the address a reverse proxy puts last in "
                        "X-Forwarded-For; only for a server that nothing but the proxy reaches.")},
        {QStringLiteral("from"), QStringLiteral("list: the first place shown."),
         QStringLiteral("place"), QStringLiteral("1")},
        {QStringLiteral("count"), QStringLiteral("list: how many entries."), QStringLiteral("n"),
         QStringLiteral("100")},
        {QStringLiteral("country"), QStringLiteral("list: a country's table instead."),
         QStringLiteral("country")},
    });
    // Handles --help and unknown options here, exiting before anything is opened.
    options.process(app);

    // Root is refused before any database is opened.
    if (geteuid() == 0)
        return fail(QStringLiteral("refusing to run as root: start it as an unprivileged user"));

    QStringList arguments = options.positionalArguments();
    // No positional argument means serve; the command is taken off, leaving only its arguments.
    const QString command = arguments.isEmpty() ? QStringLiteral("serve") : arguments.takeFirst();
    if (options.isSet(QStringLiteral("database")) && options.isSet(QStringLiteral("postgresql")))
        return fail(QStringLiteral("--database and --postgresql: choose one"));
    // --postgresql, then --database, else the standard SQLite file.
    const DatabaseConfig config =
        options.isSet(QStringLiteral("postgresql"))
            ? DatabaseConfig::postgresql(options.value(QStringLiteral("postgresql")))
        : options.isSet(QStringLiteral("database"))
            ? DatabaseConfig::sqlite(options.value(QStringLiteral("database")))
            : DatabaseConfig::standard();
    // Opened for every command under the name "scores", apart from the threads' "scores-N" and
    // "scores-writer".
    ScoreStore store(config, QStringLiteral("scores"));

    // Only a bare serve installs the signal handlers; "serve x" falls through to the unknown
    // command below, as does "list" with arguments.
    if (command == u"serve" && arguments.isEmpty()) {
        quitOnSignals(app);
        return serve(options, config, store);
    }
    if (command == u"list" && arguments.isEmpty())
        return list(options, store);
    if (command == u"remove")
        return remove(arguments, store);
    // The message repeats every positional argument as given, the command included.
    return fail(QStringLiteral("unknown command: ") + options.positionalArguments().join(u' '));
}
