// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace gomki::server {

// The first request in what a client sent, read as far as the server must before the HTTP
// layer reads it: where it ends, and whether its framing can be trusted. A request whose
// length the server and a proxy in front of it could read differently is refused.
struct RequestHead {
    enum class Kind {
        Incomplete, // not all of it has come yet
        Complete,
        Refused,
    };
    Kind kind = Kind::Incomplete;
    int refusal = 0;         // the status it is refused with
    qsizetype length = 0;    // of all of it, the blank lines before it and its body included
    bool head = false;       // HEAD: answered without a body
    bool closeAfter = false; // "Connection: close", or HTTP/1.0 without keep-alive
};

// The first request in data; longestRequest and longestTarget bound it and its address.
RequestHead readRequestHead(QByteArrayView data, qint64 longestRequest, qsizetype longestTarget);

} // namespace gomki::server
