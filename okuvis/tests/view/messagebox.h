// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user's answer to a message box the next step opens: the box is modal, so the answer is
// queued before the step and runs once the box waits for it.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

namespace okuvis::test {

// Presses OK in the next message box and returns its text through the pointer.
inline void answerNextMessageBox(QString* text) {
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *text = box->text();
        box->accept();
    });
}

} // namespace okuvis::test
