// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of the window's controls, in Polish.

#include <QAccessible>
#include <QString>

#include <array>

class QWidget;

namespace gomki {

struct BonusButton;

// "czerwona kula" for colour code 1 ... "czarna kula" for 8; empty for 0.
QString ballName(int code);
// "wiersz 3, kolumna 5, czerwona kula", or "..., puste" for an empty cell.
QString cellName(int n, int code);
// "Następna 1: czerwona kula" for the first place of the preview.
QString previewName(int place, int code);
// "Następne kule: czerwona, brązowa, błękitna".
QString previewSummary(const std::array<int, 3>& codes);
// The caption a bonus button shows, and the ball its picture shows, if any.
QString bonusName(const QString& caption, int glyph);
// What the bonus is and whether it can be used: "Następne, dostępny"; the state "niedostępny", a
// timed one "trwa", the delete bonus "uzbrojony" between its click and the shot. purpose: the
// caption of the label the bonus takes its name from, or its hint where it has no label.
QString bonusDescription(const QString& purpose, const BonusButton& bonus, bool timed);
// "Punkty: 120", or "Punkty" before the first score is shown.
QString scoreName(const QString& caption);

// Makes a screen reader announce every window of the class by `role`, as it announces a window
// by its role: a main window as a frame (QAccessible::Window), a dialog as a dialog. Called
// before anything asks for one of its windows.
void announceWindowsAs(const QMetaObject& windowClass, QAccessible::Role role);

// Gives the control these texts, telling a screen reader only of a change.
void describe(QWidget* control, const QString& name, const QString& description = QString());

} // namespace gomki
