// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// A modal window waits for the player in an event loop of its own, inside the step that opened
// it: what the player does there is set up before that step, and runs in that loop once the
// window of type T is the one waiting. It looks every 10 ms for 5 s; a window that never opens
// leaves the act undone, for the test's own checks to find.
template <class T, class Act> void whenModal(Act act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 500]() mutable {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window && --tries > 0)
            return;
        // Stopped first: the act may open a modal window whose loop would run this again.
        timer->stop();
        timer->deleteLater();
        if (window)
            act(window);
    });
    timer->start();
}

// Presses OK in the next message box; its caption and text are kept where the pointers say.
inline void answerNextMessageBox(QString* caption, QString* text) {
    whenModal<QMessageBox>([caption, text](QMessageBox* box) {
        *caption = box->windowTitle();
        *text = box->text();
        box->accept();
    });
}
