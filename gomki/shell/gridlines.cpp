// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gridlines.h"

#include "devicepixels.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace gomki {

void GridLines::paint(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const {
    QStyleOptionViewItem inside = option;
    // Shrinking the rectangle by one design pixel at the right and bottom keeps the base paint off
    // the grid lines.
    inside.rect.adjust(0, 0, -1, -1);
    QStyledItemDelegate::paint(painter, inside, index);

    const QStyle* style = option.widget != nullptr ? option.widget->style() : nullptr;
    // A widget's style supplies the colour through its grid-line hint; without a widget, the
    // palette's mid colour is used.
    const QColor colour = style != nullptr
                              ? QColor::fromRgba(static_cast<QRgb>(style->styleHint(
                                    QStyle::SH_Table_GridLineColor, &option, option.widget)))
                              : option.palette.mid().color();
    // The cell is painted before this point in design pixels. The lines after it are in device
    // pixels until the scope ends.
    const DevicePixels device(*painter);
    const QRect cell = device.map(option.rect);
    const int line = device.line(1);
    painter->fillRect(QRect(cell.right() - line + 1, cell.top(), line, cell.height()), colour);
    painter->fillRect(QRect(cell.left(), cell.bottom() - line + 1, cell.width(), line), colour);
}

} // namespace gomki
