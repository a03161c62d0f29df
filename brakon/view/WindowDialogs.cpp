// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDialogs.h"

#include "Imie.h"
#include "Najlepsze.h"
#include "Nastepna.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// The description reads "(*.BRS)"; the pattern is the lower-case one of the files the program
// writes, so that a dialog that tells letter cases apart still lists them.
const QString SeriesFilter = QStringLiteral("Save'y Brakon (*.BRS) (*.brs)");

// Icon::None and any value outside the switch fall through to NoIcon.
QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString askSeriesName(QWidget* owner, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(mode);
    // Opening needs an existing file; saving accepts any name, new or existing.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // With the details hidden, the filter list shows only the description ending in "(*.BRS)", not
    // the lower-case pattern after it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(SeriesFilter);
    // A name typed without a suffix gets ".brs".
    dialog.setDefaultSuffix(QStringLiteral("brs"));
    // Cancelling, or accepting with nothing selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QWidget* WindowDialogs::owner() const {
    // A box opened from inside a modal dialog, such as the save from Nastepna, sits over that
    // dialog rather than over the main window behind it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : m_mainWindow;
}

void WindowDialogs::message(const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, owner());
    box.exec();
}

bool WindowDialogs::confirm(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    owner());
    // Only Yes counts as consent: No or closing the box gives false.
    return box.exec() == QMessageBox::Yes;
}

void WindowDialogs::betweenGames(const SeriesRecord& record, const std::function<bool()>& save) {
    Nastepna dialog(record, save, owner());
    // The dialog's result is not used. The dialog closes only by its own buttons, and saving
    // happens through the save callback.
    dialog.exec();
}

QString WindowDialogs::askName() {
    Imie dialog(owner());
    dialog.exec();
    // typed() is read after exec, while the dialog still exists.
    return dialog.typed();
}

void WindowDialogs::showBestScores(const ScoreTables& tables) {
    Najlepsze dialog(tables, owner());
    dialog.exec();
}

QString WindowDialogs::askOpenSeriesName() {
    // Opening and saving share askSeriesName and differ only in the accept mode.
    return askSeriesName(owner(), QFileDialog::AcceptOpen);
}

QString WindowDialogs::askSaveSeriesName() {
    return askSeriesName(owner(), QFileDialog::AcceptSave);
}
