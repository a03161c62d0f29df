// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The engine and the real main window, on the stand-ins for the outside world.

#include "engine.h"
#include "fakes.h"
#include "system_services.h"
#include "tform1.h"

#include <QToolButton>

#include <memory>

// The window on a screen of the given width, with the language file given, if any. The opening
// position is known: the preview is red, brown, cyan; they land on cells 41, 1 and 81; the next
// preview is yellow, magenta, green.
struct Game {
    explicit Game(int screenWidth = 1024, const QString& languageFile = QString()) {
        random.script = {1, 2, 3, 41, 1, 79, 4, 5, 6};
        engine = std::make_unique<gomki::Engine>(clock, random, sounds, registry, browser);
        form = std::make_unique<gomki::TForm1>(
            *engine, QRect(0, 0, screenWidth, screenWidth * 3 / 4), languageFile);
    }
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

    gomki::SteadyClock clock;
    ScriptedRandom random;
    RecordingSounds sounds;
    MemoryRegistry registry;
    RecordingBrowser browser;
    std::unique_ptr<gomki::Engine> engine;
    std::unique_ptr<gomki::TForm1> form;
};
