// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tformwpis.h"

#include "accessibility.h"
#include "centring.h"
#include "designed_faces.h"
#include "engine.h"
#include "focusmark.h"
#include "submissionrecord.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <algorithm>

namespace gomki {

namespace {

// An 11-pixel MS Sans Serif font, bold on request, for the window as a whole and for its two
// labels.
QFont sansSerif(bool bold) {
    QFont font = norvik::fontFor(norvik::MsSansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// Each widget is created with a parent, so the window owns it and deletes it with itself.
template <class W> W* place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Takes only characters that a submission record carries to the score server and that it reads
// back as typed.
class WritableText : public QValidator {
public:
    using QValidator::QValidator;
    // Any one character that fails writable rejects the whole input, so a keystroke or paste
    // carrying it does not go in. An empty text passes, since all_of over nothing is true.
    // Intermediate is never returned.
    State validate(QString& input, int&) const override {
        return std::all_of(input.cbegin(), input.cend(),
                           [](QChar c) { return writable(c.unicode()); })
                   ? Acceptable
                   : Invalid;
    }
};

// Searches the main window's descendants for the label with that object name and returns its
// current text.
QString captionOf(const QWidget* window, const char* label) {
    return window->findChild<QLabel*>(QLatin1String(label))->text();
}

} // namespace

TFormWpis::TFormWpis(Engine& engine, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      engine_(engine), mainWindow_(mainWindow) {
    announceWindowsAs(staticMetaObject, QAccessible::Dialog);
    setObjectName(QStringLiteral("FormWpis"));
    // While it shows, the main window takes no input, but goes on showing the game as it is.
    setWindowModality(Qt::ApplicationModal);
    // The size must be fixed before the bevel is placed, because the bevel takes rect() at that
    // moment to cover the whole window.
    setFixedSize(258, 89);
    setFont(sansSerif(false));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);

    auto* bevel = place<QFrame>(this, "Bevel1", rect());
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    lCountry_ = place<QLabel>(this, "LCountry", {16, 8, 97, 13});
    lCountry_->setFont(sansSerif(true));
    lInsName_ = place<QLabel>(this, "LInsName", {16, 31, 91, 13});
    lInsName_->setFont(sansSerif(true));
    edit1_ = place<QLineEdit>(this, "Edit1", {120, 29, 121, 21});
    edit1_->setMaxLength(15);
    edit1_->setToolTip(QStringLiteral("Wprowadź imię i naciśnij klawisz <ENTER>"));
    // The filter sends Enter in the name box to confirm.
    edit1_->installEventFilter(this);
    edit1_->setValidator(new WritableText(edit1_));
    eCountry_ = place<QLineEdit>(this, "ECountry", {120, 7, 121, 21});
    eCountry_->setText(QStringLiteral("POLAND"));
    eCountry_->setValidator(new WritableText(eCountry_));
    button1_ = place<QPushButton>(this, "Button1", {16, 56, 226, 25});
    button1_->setText(QStringLiteral("OK"));
    button1_->setAutoDefault(false);
    // Tab goes from the name to the country and then to OK, although the country box sits above
    // the name box.
    setTabOrder(edit1_, eCountry_);
    setTabOrder(eCountry_, button1_);
    new FocusMark(this);

    // The texts of the main window's hidden labels, as a language file may have left them.
    setWindowTitle(captionOf(mainWindow, "LTitleWpis"));
    lCountry_->setText(captionOf(mainWindow, "LCountry"));
    lInsName_->setText(captionOf(mainWindow, "LInsName"));

    // The window is centred on the primary screen, whichever screen the main window is on.
    centreOn(this, QGuiApplication::primaryScreen()->geometry());
    connect(button1_, &QPushButton::clicked, this, &TFormWpis::confirm);
    // The window is built once; each request from the engine only shows it again, with the texts
    // typed last.
    connect(&engine_, &Engine::scoreEntryRequested, this, &TFormWpis::open);
}

void TFormWpis::open() {
    show();
    raise();
    activateWindow();
    edit1_->setFocus();
}

void TFormWpis::confirm() {
    // Hiding first ends the application-modal block, so the main window takes input again before
    // the engine gets the name and the country.
    hide();
    giveBackTheMainWindow();
    engine_.confirmScoreEntry(edit1_->text(), eCountry_->text());
}

void TFormWpis::giveBackTheMainWindow() {
    mainWindow_->activateWindow();
}

// Enter in the name box confirms, as the button does.
bool TFormWpis::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true consumes the key, so the line edit does not also handle it.
            confirm();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Closed any other way: nothing goes into the table.
void TFormWpis::closeEvent(QCloseEvent* event) {
    // Ignoring the close keeps the window alive for the next request. The engine is not called, so
    // no entry is made.
    event->ignore();
    hide();
    giveBackTheMainWindow();
}

} // namespace gomki
