// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nomid.h"

#include "autor.h"
#include "bliscy.h"
#include "designed_faces.h"
#include "kal.h"
#include "szukaj.h"
#include "window_setup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QWindow>

namespace nomidar {

namespace {

QLabel* label(QWidget* parent, const QString& name, int left, int top, int width, int height,
              const QString& text) {
    auto* l = place<QLabel>(parent, name, left, top, width, height);
    l->setText(text);
    return l;
}

QLabel* boldLabel(QWidget* parent, const QString& name, int left, int width, const QString& text) {
    auto* l = label(parent, name, left, 30, width, 255, text);
    l->setFont(sansSerif(8.25, true));
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, int left, const QString& text) {
    auto* b = place<QPushButton>(parent, name, left, 1200, 1095, 375);
    b->setText(text);
    return b;
}

// A screen reader announces a window by its role: this dialog is the program's main window, a
// frame.
QAccessibleInterface* frameInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(Nomid::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// The window's height without the reminders' band, and the band's place under the buttons.
constexpr int WindowHeight = 1680;
constexpr int BandTop = 1680;
constexpr int BandLineHeight = 225;
constexpr int BandMargin = 120;

} // namespace

Nomid::Nomid(const Clock& clock, DataFolder& dataFolder, const StorageFolder& storage,
             Notifier& notifier, const AutostartEntry& autostart, QWidget* parent)
    : QDialog(parent, Qt::Window), clock_(clock), dataFolder_(dataFolder),
      today_(clock, dataFolder), store_(storage), autostart_(autostart),
      dayTurn_(clock, notifier, people_) {
    QAccessible::installFactory(frameInterface);
    const PeopleStore::Loaded loaded = store_.load();
    people_ = loaded.people;
    setUpFixedWindow(this, QStringLiteral("Nomidar v 1.0"), 5010, 1680);

    boldLabel(this, QStringLiteral("Label1"), 120, 975, QStringLiteral("Dzień :"));
    label(this, QStringLiteral("Label4"), 840, 30, 255, 255, today_.dayText());
    boldLabel(this, QStringLiteral("Label2"), 1200, 855, QStringLiteral("Miesiąc"));
    label(this, QStringLiteral("Label5"), 2160, 30, 975, 255, today_.monthText());
    boldLabel(this, QStringLiteral("Label3"), 3240, 495, QStringLiteral("Rok"));
    label(this, QStringLiteral("Label6"), 3600, 30, 495, 255, today_.yearText());
    label9_ = label(this, QStringLiteral("Label9"), 4200, 30, 735, 255, {});

    QLabel* title =
        label(this, QStringLiteral("Label7"), 360, 360, 4575, 375, QStringLiteral("Nomidar :"));
    QFont black = norvik::fontFor(norvik::ArialBlack);
    black.setPointSizeF(15.75);
    black.setWeight(QFont::Black);
    title->setFont(black);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QLabel* label8 = label(this, QStringLiteral("Label8"), 120, 840, 4815, 255, today_.namesText());
    label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Names are shown as the month file spells them, even where they look like markup.
    label8->setTextFormat(Qt::PlainText);

    QPushButton* command1 =
        button(this, QStringLiteral("Command1"), 120, QStringLiteral("&Szukaj"));
    QPushButton* command2 =
        button(this, QStringLiteral("Command2"), 1320, QStringLiteral("&Kalendarz"));
    QPushButton* command3 =
        button(this, QStringLiteral("Command3"), 2520, QStringLiteral("&Autor"));
    QPushButton* command4 =
        button(this, QStringLiteral("Command4"), 3720, QStringLiteral("&Koniec"));
    command2->setDefault(true);
    // Enter at start opens the calendar, as the default button promises.
    command2->setFocus();
    connect(command1, &QPushButton::clicked, this, &Nomid::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &Nomid::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &Nomid::Command3_Click);
    connect(command4, &QPushButton::clicked, this, &Nomid::Command4_Click);

    // A band of its own colour, which a person notices; a screen reader reads it as text.
    reminder_ = label(this, QStringLiteral("Przypomnienie"), 120, BandTop, 4815, 0, {});
    reminder_->setTextFormat(Qt::PlainText);
    reminder_->setAlignment(Qt::AlignCenter);
    reminder_->setFont(sansSerif(8.25, true));
    reminder_->setAutoFillBackground(true);
    QPalette band = reminder_->palette();
    band.setColor(QPalette::Window, QColor(255, 255, 160));
    band.setColor(QPalette::WindowText, QColor(128, 0, 0));
    reminder_->setPalette(band);
    reminder_->setFrameStyle(QFrame::Box | QFrame::Plain);
    showReminders();
    if (!loaded.message.isEmpty()) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Bliscy"), loaded.message,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, box, [box] { box->open(); });
    }

    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, &Nomid::Timer1_Timer);
    Form_Load();
}

Nomid::~Nomid() = default;

void Nomid::Form_Load() {
    Timer1_Timer();
    centreOnScreen(this);
    timer1_.start();
}

void Nomid::Timer1_Timer() {
    label9_->setText(today_.clockText());
    if (!dayTurn_.look())
        return;
    showReminders();
    if (!reminder_->isHidden() && (!isVisible() || isMinimized()))
        bringUp();
}

void Nomid::startAtLogin() {
    if (!dayTurn_.lines().isEmpty()) {
        show();
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // A window manager minimises only a window that offers to be: the window waits with a
        // minimise button, which it gives up when a reminder brings it up.
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        show();
        // Minimised once the window manager has put it on screen: a window manager may take no
        // notice of a request to minimise a window that it has not mapped yet.
        windowHandle()->installEventFilter(this);
        return;
    }
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QStringLiteral("Nomidar"));
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("&Pokaż"), this, &Nomid::bringUp);
    menu->addAction(QStringLiteral("&Koniec"), this, &Nomid::Command4_Click);
    tray_->setContextMenu(menu);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                if (why != QSystemTrayIcon::Context)
                    bringUp();
            });
    tray_->show();
}

bool Nomid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        setWindowState(Qt::WindowMinimized);
    }
    return QDialog::eventFilter(watched, event);
}

void Nomid::bringUp() {
    if (tray_) {
        tray_->hide();
        tray_->deleteLater();
        tray_ = nullptr;
    }
    if (windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    showNormal();
    raise();
    activateWindow();
}

void Nomid::showReminders() {
    const QStringList lines = dayTurn_.lines();
    reminder_->setText(lines.join(QLatin1Char('\n')));
    reminder_->setHidden(lines.isEmpty());
    const Twips twips(this);
    const int band = lines.isEmpty() ? 0 : BandLineHeight * int(lines.size()) + BandMargin;
    reminder_->setGeometry(twips.rect(120, BandTop, 4815, band));
    setFixedSize(twips.pixels(5010), twips.pixels(WindowHeight + (band ? band + 120 : 0)));
}

void Nomid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Bliscy..."), this, &Nomid::openBliscy);
    menu.exec(event->globalPos());
}

void Nomid::openBliscy() {
    if (!bliscy_)
        bliscy_ = std::make_unique<Bliscy>(people_, store_, autostart_, dataFolder_, this);
    bliscy_->open();
    // The list may have changed: the band follows it.
    connect(bliscy_.get(), &QDialog::finished, this, &Nomid::showReminders, Qt::UniqueConnection);
}

void Nomid::Command1_Click() {
    if (!szukaj_)
        szukaj_ = std::make_unique<Szukaj>(dataFolder_, this);
    szukaj_->open();
}

void Nomid::Command2_Click() {
    // The calendar starts on the day it is first opened, which may be later than the start.
    if (!kal_)
        kal_ = std::make_unique<Kal>(today_.folder(), clock_.now().date(), this);
    kal_->open();
}

void Nomid::Command3_Click() {
    if (!autor_)
        autor_ = std::make_unique<Autor_>(this);
    autor_->open();
}

void Nomid::Command4_Click() {
    bliscy_.reset();
    autor_.reset();
    szukaj_.reset();
    kal_.reset();
    QDialog::reject();
    QCoreApplication::quit();
}

void Nomid::reject() {
    Command4_Click();
}

} // namespace nomidar
