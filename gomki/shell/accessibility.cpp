// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "engine.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace gomki {

namespace {

// The colours of the codes 1 to 8, in the feminine form that goes with "kula".
QString colourName(int code) {
    // Index 0 holds an empty entry so that a colour code indexes the array directly.
    static const std::array<const char*, 9> names = {"",         "czerwona",  "brązowa",
                                                     "błękitna", "żółta",     "purpurowa",
                                                     "zielona",  "niebieska", "czarna"};
    // Codes outside 1 to 8, and 0 itself, give an empty string, which the callers below take to
    // mean there is no ball.
    return code >= 1 && code <= 8 ? QString::fromUtf8(names[static_cast<std::size_t>(code)])
                                  : QString();
}

QHash<QString, QAccessible::Role>& windowRoles() {
    // One registry is shared by announceWindowsAs, which fills it, and the factory, which reads it
    // each time Qt asks for an interface.
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

// Qt calls this factory with an object's class name; returning null for an unregistered class
// leaves that object to Qt's other factories.
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    const auto role = windowRoles().constFind(className);
    if (role == windowRoles().cend() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

} // namespace

QString ballName(int code) {
    const QString colour = colourName(code);
    // An empty colour stays empty, so callers can test for it rather than get " kula" alone.
    return colour.isEmpty() ? colour : colour + QStringLiteral(" kula");
}

QString cellName(int n, int code) {
    const QString ball = ballName(code);
    // n counts cells from 1 on a board nine cells wide; for n = 23, (23 - 1) / 9 + 1 = 3 is the
    // row and (23 - 1) % 9 + 1 = 5 the column.
    return QStringLiteral("wiersz %1, kolumna %2, %3")
        .arg((n - 1) / 9 + 1)
        .arg((n - 1) % 9 + 1)
        .arg(ball.isEmpty() ? QStringLiteral("puste") : ball);
}

QString previewName(int place, int code) {
    const QString ball = ballName(code);
    return QStringLiteral("Następna %1: %2")
        .arg(place)
        .arg(ball.isEmpty() ? QStringLiteral("brak") : ball);
}

QString previewSummary(const std::array<int, 3>& codes) {
    QStringList colours;
    for (int code : codes)
        colours << (code == 0 ? QStringLiteral("brak") : colourName(code));
    return QStringLiteral("Następne kule: ") + colours.join(QStringLiteral(", "));
}

QString bonusName(const QString& caption, int glyph) {
    const QString ball = ballName(glyph);
    // simplified() folds line breaks and runs of spaces in the caption into single spaces, so a
    // caption wrapped over two lines is read as one phrase.
    return ball.isEmpty() ? caption.simplified()
                          : caption.simplified() + QStringLiteral(", ") + ball;
}

QString bonusDescription(const QString& purpose, const BonusButton& bonus, bool timed) {
    QString state;
    // The armed state is checked first, so it is reported even when the button is also disabled.
    if (bonus.flat)
        state = QStringLiteral("uzbrojony");
    else if (!bonus.enabled)
        state = QStringLiteral("niedostępny");
    else
        state = timed ? QStringLiteral("trwa") : QStringLiteral("dostępny");
    const QString what = purpose.simplified();
    return what.isEmpty() ? state : what + QStringLiteral(", ") + state;
}

QString scoreName(const QString& caption) {
    const QString title = QStringLiteral("Punkty");
    // Before the first score the caption is the title itself, and this check avoids "Punkty:
    // Punkty".
    return caption == title ? title : title + QStringLiteral(": ") + caption;
}

void announceWindowsAs(const QMetaObject& windowClass, QAccessible::Role role) {
    windowRoles().insert(QString::fromLatin1(windowClass.className()), role);
    // The factory looks the class up at the time of each request, so a class added by a later call
    // is covered by the same factory.
    QAccessible::installFactory(windowInterface);
}

void describe(QWidget* control, const QString& name, const QString& description) {
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

} // namespace gomki
