// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "name_search.h"
#include "people.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace nomidar {

// One person's card: what the user calls them, and their name day, picked from the days the
// name search finds for a name or set as any day and month. Enter in the name's field searches;
// elsewhere it confirms, Esc leaves the card unchanged.
class Osoba : public QDialog {
    Q_OBJECT

public:
    // person: what the card shows at first; caption: "Dodaj osobę" or "Zmień osobę".
    Osoba(DataFolder& dataFolder, const Person& person, const QString& caption, QWidget* parent);

    // The person as the card shows them now.
    Person person() const;

    // Confirms the card unless it has no label.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void pickFound(int row);
    void dayChanged();

    NameSearch search_;
    // The name last searched with its days, or the person's own: a person takes the name while
    // their day is one of these.
    QString name_;
    QList<NameDay> nameDays_;
    QLineEdit* label_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QListWidget* found_ = nullptr;
    QSpinBox* day_ = nullptr;
    QComboBox* month_ = nullptr;
    QLabel* note_ = nullptr;
};

} // namespace nomidar
