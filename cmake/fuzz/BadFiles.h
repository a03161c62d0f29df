// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files that are not what they seem, which every reader of outside data meets in its
// tests: each made at the path where the reader looks for its file, from the bytes of a good
// one. Use in a QtTest data function:
//     addBadFileRows();                       // column "kind", one row per kind
// and in the test:
//     QFETCH(BadFile, kind);
//     if (!makeBadFile(kind, path, goodBytes)) return; // skipped where it cannot be made

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>

enum class BadFile {
    Missing,
    Empty,
    Cut,         // the good file cut at a random length
    ByteChanged, // one byte of the good file changed at random
    Huge,        // the good file followed by zeros up to 100 MB
    Directory,
    NamedPipe,
    LinkToZero,      // a symbolic link to /dev/zero, which never ends
    NoReadPermission // the good file, which the user may not read
};
Q_DECLARE_METATYPE(BadFile)

inline void addBadFileRows() {
    QTest::addColumn<BadFile>("kind");
    QTest::newRow("missing") << BadFile::Missing;
    QTest::newRow("empty") << BadFile::Empty;
    QTest::newRow("cut") << BadFile::Cut;
    QTest::newRow("byte changed") << BadFile::ByteChanged;
    QTest::newRow("100 MB") << BadFile::Huge;
    QTest::newRow("directory") << BadFile::Directory;
    QTest::newRow("named pipe") << BadFile::NamedPipe;
    QTest::newRow("link to /dev/zero") << BadFile::LinkToZero;
    QTest::newRow("no read permission") << BadFile::NoReadPermission;
}

// Whether the kind keeps some of the good bytes, so that a reader may find something in it.
inline bool keepsGoodBytes(BadFile kind) {
    return kind == BadFile::Cut || kind == BadFile::ByteChanged;
}

// The random choices are logged, so that a failure can be made again.
inline bool makeBadFile(BadFile kind, const QString& path, const QByteArray& good) {
    QFile::remove(path);
    QRandomGenerator random(QRandomGenerator::system()->generate());
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    };
    switch (kind) {
    case BadFile::Missing:
        break;
    case BadFile::Empty:
        write({});
        break;
    case BadFile::Cut: {
        const auto length = static_cast<qsizetype>(random.bounded(qMax<qsizetype>(good.size(), 1)));
        qInfo("cut at %lld of %lld bytes", qint64(length), qint64(good.size()));
        write(good.left(length));
        break;
    }
    case BadFile::ByteChanged: {
        QByteArray bytes = good;
        const auto at = static_cast<qsizetype>(random.bounded(static_cast<int>(good.size())));
        const auto value = static_cast<char>(random.bounded(256));
        qInfo("byte %lld changed to %d", qint64(at), int(static_cast<uchar>(value)));
        bytes[at] = bytes[at] == value ? static_cast<char>(~value) : value;
        write(bytes);
        break;
    }
    case BadFile::Huge: {
        write(good);
        QFile file(path);
        if (!file.resize(100 * 1024 * 1024)) // sparse: the zeros take no room on the disk
            qFatal("cannot grow %s", qPrintable(path));
        break;
    }
    case BadFile::Directory:
        QDir().mkpath(path);
        break;
    case BadFile::NamedPipe:
        if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make the pipe %s", qPrintable(path));
        break;
    case BadFile::LinkToZero:
        if (!QFile::link(QStringLiteral("/dev/zero"), path))
            qFatal("cannot link %s", qPrintable(path));
        break;
    case BadFile::NoReadPermission: {
        write(good);
        QFile::setPermissions(path, QFile::WriteOwner);
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QTest::qSkip("this user (root) reads files without read permission", __FILE__,
                         __LINE__);
            return false;
        }
        break;
    }
    }
    return true;
}

// What stands at the path now, to check that a reader's fallback changed nothing: the kind of
// entry and, for a regular file, its bytes.
inline QByteArray entryAt(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return "link to " + QFile::encodeName(info.symLinkTarget());
    if (!info.exists())
        return "nothing";
    if (info.isDir())
        return "directory";
    if (!info.isFile())
        return "special file";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        file.open(QIODevice::ReadOnly);
        QFile::setPermissions(path, QFile::WriteOwner);
    }
    // A huge file is known by its size and its start.
    return "file of " + QByteArray::number(info.size()) + " bytes: " + file.read(4096);
}
