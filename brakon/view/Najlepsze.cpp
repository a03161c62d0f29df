// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Najlepsze.h"

#include "DialogUnits.h"
#include "ScoresFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace {
// Gives the placement of one side's table in dialog units. The names have their own list of y
// positions because on the second side they differ from those of the ranks and points. The object
// names of the name labels and point labels count up from firstNameId and firstPointsId, one per
// rank.
struct Column {
    const char* title;
    int box;     // x of the group box
    int headerY; // y of the column headers
    int nameHeaderX, pointsHeaderX;
    int rankX, nameX, pointsRight;
    int rows[5];     // rank labels and points
    int nameRows[5]; // names
    int firstNameId, firstPointsId;
};

// The label is a child of parent, which owns it. PlainText keeps any characters in a name from
// being read as rich text.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment align) {
    auto* created = new QLabel(text, parent);
    created->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
    created->setGeometry(place);
    created->setAlignment(align | Qt::AlignTop);
    return created;
}
} // namespace

Najlepsze::Najlepsze(const ScoreTables& tables, QWidget* parent) : QDialog(parent) {
    setUpDialog(this, QStringLiteral("NAJLEPSZE"), QStringLiteral("Najlepsze wyniki"), 376, 153);
    const Column columns[] = {
        {"Pojedyncza gra",
         19,
         29,
         59,
         115,
         35,
         55,
         149,
         {47, 61, 75, 89, 103},
         {47, 61, 75, 89, 103},
         1004,
         1015},
        {"10 gier",
         197,
         28,
         243,
         299,
         219,
         233,
         327,
         {47, 60, 74, 89, 103},
         {47, 61, 75, 89, 103},
         1009,
         1020},
    };
    // Side 0 shows the single-game table and side 1 the series table, in the same order as
    // columns.
    const ScoreTable* tableOf[] = {&tables.single, &tables.series};
    // The classic style draws a group box's title on its top line, as the table's layout expects.
    QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
    for (int side = 0; side < 2; ++side) {
        const Column& c = columns[side];
        auto* box = new QGroupBox(QString::fromUtf8(c.title), this);
        box->setGeometry(dialogUnits(c.box, 16, 158, 111));
        if (classic)
            box->setStyle(classic);
        // The labels are children of the dialog, not of the box, so lowering the box keeps it from
        // covering them.
        box->lower();
        label(this, QStringLiteral("Imię"), dialogUnits(c.nameHeaderX, c.headerY, 50, 8),
              Qt::AlignLeft);
        label(this, QStringLiteral("Ilość punktów"), dialogUnits(c.pointsHeaderX, c.headerY, 50, 8),
              Qt::AlignLeft);
        for (int rank = 0; rank < 5; ++rank) {
            const int y = c.rows[rank];
            // Reads ranks 0 to 4 of each table.
            const ScoreEntry& entry = (*tableOf[side])[rank];
            label(this, QStringLiteral("%1.").arg(rank + 1), dialogUnits(c.rankX, y, 8, 8),
                  Qt::AlignLeft);
            label(this, entry.name, dialogUnits(c.nameX, c.nameRows[rank], 77, 8), Qt::AlignLeft)
                ->setObjectName(QString::number(c.firstNameId + rank));
            // The points are right-aligned in a box 21 units wide that ends at pointsRight. On the
            // first side that box starts at 128 units, which is 192 pixels, and is 32 pixels wide.
            label(this, QString::number(entry.points), dialogUnits(c.pointsRight - 21, y, 21, 8),
                  Qt::AlignRight)
                ->setObjectName(QString::number(c.firstPointsId + rank));
        }
    }
    if (classic)
        classic->setParent(this); // after the boxes, so it outlives them
    // Unlike Imie, this dialog keeps the default reject, so Escape closes it as well as OK.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1014"));
    ok->setGeometry(dialogUnits(162, 132, 51, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
