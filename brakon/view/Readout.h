// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// What a screen reader reads of a painted panel of the board: an invisible widget over the
// panel, read as static text named by its caption and what the panel shows, whose value is what
// the panel shows.
class Readout : public QWidget {
    Q_OBJECT
public:
    Readout(const QString& caption, const QRect& place, QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

private:
    QString m_caption;
    QString m_text;
};
