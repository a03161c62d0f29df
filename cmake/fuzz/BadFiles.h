// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files that are not what they seem, which every reader of outside data meets in its
// tests: each made at the path where the reader looks for its file, from the bytes of a good
// one. Use in a QtTest data function:
//     addBadFileRows();                       // column "kind", one row per kind
// and in the test, around the reader:
//     QFETCH(BadFile, kind);
//     const BadFileAt badFile(kind, path, goodBytes);
//
// A cut or a changed byte is drawn from a seed that the row logs; BADFILES_SEED=<seed> draws
// the same one again.

#include "TestSeed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <optional>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// Root reads any file whatever its permissions: while it lives, this takes that override away
// from the calling thread (capabilities belong to a thread), so that a reader on it meets a file
// without read permission as every other user does: its open fails. (A check by access() still
// answers as for root, whose real user it asks about.)
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            qFatal("cannot read the capabilities");
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        dropped[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &header_, dropped) != 0)
            qFatal("cannot give up the override of file permissions");
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &header_, saved_); }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
};

// The bad file of the kind at path, made from the good bytes; for a file without read
// permission, the test reads, as long as this lives, without root's override.
class BadFileAt {
public:
    BadFileAt(BadFile kind, const QString& path, const QByteArray& good) {
        QFile::remove(path);
        const quint32 seed = testSeed("BADFILES_SEED");
        QRandomGenerator random(seed);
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
            const auto length =
                static_cast<qsizetype>(random.bounded(qMax<qsizetype>(good.size(), 1)));
            qInfo("cut at %lld of %lld bytes (BADFILES_SEED=%u)", qint64(length),
                  qint64(good.size()), seed);
            write(good.left(length));
            break;
        }
        case BadFile::ByteChanged: {
            QByteArray bytes = good;
            const auto at = static_cast<qsizetype>(random.bounded(static_cast<int>(good.size())));
            const auto value = static_cast<char>(random.bounded(256));
            bytes[at] = bytes[at] == value ? static_cast<char>(~value) : value;
            qInfo("byte %lld changed to %d (BADFILES_SEED=%u)", qint64(at),
                  int(static_cast<uchar>(bytes[at])), seed);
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
            unprivileged_.emplace();
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly))
                qFatal("%s reads without read permission", qPrintable(path));
            break;
        }
        }
    }

private:
    std::optional<WithoutPermissionOverride> unprivileged_;
};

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
