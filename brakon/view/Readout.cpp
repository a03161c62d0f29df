// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Readout.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// Exposes a Readout to screen readers as static text whose Value is the panel's current text.
class ReadoutInterface : public QAccessibleWidget {
public:
    explicit ReadoutInterface(Readout* readout)
        : QAccessibleWidget(readout, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return static_cast<const Readout*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The factory answers only for Readout by its meta-object class name. Returning nullptr leaves
// every other class to the other factories and Qt's defaults.
QAccessibleInterface* readoutInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Readout::staticMetaObject.className()))
        return new ReadoutInterface(static_cast<Readout*>(object));
    return nullptr;
}
} // namespace

Readout::Readout(const QString& caption, const QRect& place, QWidget* parent)
    : QWidget(parent), m_caption(caption) {
    // The factory is installed here, before any interface for this widget is asked for.
    QAccessible::installFactory(readoutInterface);
    // Mouse events pass through to the painted panel underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(place);
    setAccessibleName(caption);
}

void Readout::setText(const QString& text) {
    // Unchanged text sends no event, so the screen reader does not announce the same value again.
    if (text == m_text)
        return;
    m_text = text;
    // A caption "Czas" and text "12" give the name "Czas: 12".
    setAccessibleName(QStringLiteral("%1: %2").arg(m_caption, text));
    // m_text is already set, so the interface's Value answers with the new text.
    QAccessibleValueChangeEvent event(this, text);
    QAccessible::updateAccessibility(&event);
}
