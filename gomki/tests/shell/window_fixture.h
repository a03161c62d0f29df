// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The engine and the real main window, on the stand-ins for the outside world.

#include "engine.h"
#include "fakes.h"
#include "system_services.h"
#include "tform1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QToolButton>

#include <functional>
#include <memory>

// The window on a screen of the given width, with the language file given, if any. The opening
// position is known: the preview is red, brown, cyan; they land on cells 41, 1 and 81; the next
// preview is yellow, magenta, green.
struct Game {
    explicit Game(int screenWidth = 1024, const QString& languageFile = QString())
        : Game(realClock, screenWidth, languageFile) {}
    // On a clock that stands still until the test moves it.
    explicit Game(ManualClock& clock) : Game(clock, 1024, QString()) {}
    template <class W = QWidget> W* control(const QString& name) const {
        return form->findChild<W*>(name);
    }
    QToolButton* cell(int n) const {
        return control<QToolButton>(QStringLiteral("SpeedButton%1").arg(n));
    }
    // Restores the current position as CHANGE leaves it: a bonus, a score, balls.
    template <class Change> void changePosition(Change change) {
        gomki::GameRecord position = engine->record();
        change(position);
        engine->restore(position);
    }

    gomki::SteadyClock realClock;
    ScriptedRandom random;
    RecordingSounds sounds;
    MemoryRegistry registry;
    RecordingBrowser browser;
    std::unique_ptr<gomki::Engine> engine;
    std::unique_ptr<gomki::TForm1> form;

private:
    Game(gomki::Clock& clock, int screenWidth, const QString& languageFile) {
        random.script = {1, 2, 3, 41, 1, 79, 4, 5, 6};
        engine = std::make_unique<gomki::Engine>(clock, random, sounds, registry, browser);
        form = std::make_unique<gomki::TForm1>(
            *engine, QRect(0, 0, screenWidth, screenWidth * 3 / 4), languageFile);
    }
};

// Answers every message box shown while it lives, as a click on its default button would, and
// keeps their texts; `onShown` runs while the box is up. A box is modal: left alone, it would
// hold the test in its own event loop.
class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(std::function<void()> onShown = {}) : onShown_(std::move(onShown)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            texts << box->text();
            if (onShown_)
                onShown_();
            QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> onShown_;
};
