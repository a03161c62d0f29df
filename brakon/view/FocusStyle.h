// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The platform's style with a focus mark that is easy to see: a frame two pixels wide in the
// text colour, on whole pixels of the screen at any scale. It shows once the keyboard has been
// used in the program, in every window alike; a player who only clicks never sees it.
class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QApplication* application) override;
    void unpolish(QApplication* application) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_keysUsed = false;
};
