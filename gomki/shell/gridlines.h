// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

namespace gomki {

// Paints a table's cells with their grid lines, one design pixel at the right and bottom edge of
// each cell, in whole device pixels: at a fractional screen scale every line of the grid is
// equally wide, where the table's own grid comes out one device pixel here and two there. The
// table's own grid is to be switched off.
class GridLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace gomki
