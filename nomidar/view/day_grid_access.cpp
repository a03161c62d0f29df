// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day_grid_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <mutex>

namespace nomidar {

namespace {

// Object name by which dayGridFactory finds the DaySpeaker among the grid's direct children.
const QString SpeakerName = QStringLiteral("nomidar_day_speaker");

// Kept on the grid of each calendar read aloud: the calendar and the text of a date.
class DaySpeaker : public QObject {
public:
    // Parented to the grid, so it is destroyed with it. The spoken callback gives the text read
    // for each date.
    DaySpeaker(QTableView* grid, QCalendarWidget* shownBy,
               std::function<QString(const QDate&)> textOf)
        : QObject(grid), calendar(shownBy), spoken(std::move(textOf)) {
        setObjectName(SpeakerName);
    }

    QCalendarWidget* calendar;
    std::function<QString(const QDate&)> spoken;
};

// The grid's children are numbered as Qt numbers them in its focus events: a first row and a
// first column for the table's headers, hidden in a calendar, then the model's cells row by row.
struct Place {
    int row = -1;
    int column = -1;
};

// The extra column counts the table's hidden vertical header.
int columnsWithHeader(const QTableView* grid) {
    return grid->model()->columnCount() + 1;
}

// With 7 model columns there are 8 children per row. Child 9 maps to row 0, column 0. Children 0
// to 7 fall in header row -1, and child 8 falls in header column -1.
Place placeOf(const QTableView* grid, int child) {
    return {child / columnsWithHeader(grid) - 1, child % columnsWithHeader(grid) - 1};
}

// Inverse of placeOf: row 0, column 0 with 7 columns gives 1*8 + 0 + 1 = 9.
int childOf(const QTableView* grid, int row, int column) {
    return (row + 1) * columnsWithHeader(grid) + column + 1;
}

// The date a cell shows. A month's grid starts with a week or two that may end the month before
// (days past the 14th) and ends with one or two that may begin the next (days before the 15th).
QDate dateAt(const QCalendarWidget* calendar, int weekRow, int day) {
    // Example: while March is shown, weekRow 0 showing 28 resolves to February 28, and weekRow 4
    // showing 3 resolves to April 3. Week 2 always stays in the shown month.
    QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    if (weekRow < 2 && day > 14)
        month = month.addMonths(-1);
    else if (weekRow > 2 && day < 15)
        month = month.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

class DayGrid;

// One cell of the grid: a day, a day's name above a column, or one of the hidden header cells.
class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A cell stores only its place. Text, rect and state are read from the view each time they are
    // asked for.
    DayCell(QTableView* grid, const DaySpeaker* speaker, Place place)
        : grid_(grid), speaker_(speaker), place_(place) {}

    // grid_ is a QPointer, so it becomes null once the view is destroyed, and the cell then
    // reports itself invalid.
    bool isValid() const override { return grid_ && grid_->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_->window()->windowHandle(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Only the Name text is given, and hidden header cells give none. A heading returns the shown
    // day name. A day cell parses its shown number, resolves it to a full date and lets the
    // speaker's callback word it.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || isHidden())
            return {};
        const QString shown = index().data().toString();
        if (isColumnHeading())
            return shown;
        return speaker_->spoken(dateAt(speaker_->calendar, weekRow(), shown.toInt()));
    }

    QRect rect() const override {
        if (isHidden())
            return {};
        const QRect cell = grid_->visualRect(index());
        // visualRect is in viewport coordinates, and screen readers need global ones.
        return cell.translated(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        // A place in row -1 belongs to the hidden header row, and one in column -1 to the hidden
        // header column.
        if (isHidden())
            return place_.row < 0 ? QAccessible::ColumnHeader : QAccessible::RowHeader;
        return isColumnHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (isHidden()) {
            state.invisible = true;
            return state;
        }
        // Only day cells report focus and selection, both taken from the view's current index and
        // selection model.
        if (!isColumnHeading()) {
            state.focusable = true;
            state.selectable = true;
            state.focused = grid_->currentIndex() == index();
            state.selected = grid_->selectionModel()->isSelected(index());
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return place_.column; }
    int rowIndex() const override { return place_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isHidden() const { return place_.row < 0 || place_.column < 0; }
    bool isColumnHeading() const {
        // When the calendar shows day names, model row 0 holds them and week rows start at 1,
        // which weekRow subtracts.
        return speaker_->calendar->horizontalHeaderFormat() !=
                   QCalendarWidget::NoHorizontalHeader &&
               place_.row == 0;
    }
    int weekRow() const {
        const bool headings =
            speaker_->calendar->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader;
        return place_.row - (headings ? 1 : 0);
    }
    QModelIndex index() const { return grid_->model()->index(place_.row, place_.column); }

    QPointer<QTableView> grid_;
    const DaySpeaker* speaker_;
    Place place_;
};

// The grid itself: a table whose cells are made as they are asked for, and kept while it lasts.
class DayGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    DayGrid(QTableView* grid, const DaySpeaker* speaker)
        : QAccessibleWidget(grid, QAccessible::Table), speaker_(speaker) {}

    // Cells were registered with QAccessible when made, so they are released here by id.
    ~DayGrid() override {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // childOf(rows, 0) - 1 equals (rows + 1) * (columns + 1), counting the header row and column.
    // With 7 rows and 7 columns that is 64 children.
    int childCount() const override { return childOf(grid(), rows(), 0) - 1; }

    // Cells are made on first request and cached by child number. The map is mutable because child
    // is const.
    QAccessibleInterface* child(int number) const override {
        if (number < 0 || number >= childCount())
            return nullptr;
        auto id = cells_.find(number);
        if (id == cells_.end())
            id = cells_.insert(number, QAccessible::registerAccessibleInterface(
                                           new DayCell(grid(), speaker_, placeOf(grid(), number))));
        return QAccessible::accessibleInterface(*id);
    }

    int indexOfChild(const QAccessibleInterface* cell) const override {
        // Reverse lookup by the unique id. Any interface not made here gives -1.
        return cells_.key(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(cell)), -1);
    }

    QAccessibleInterface* focusChild() const override {
        // Focus follows the view's current model index, mapped to its child number.
        const QModelIndex current = grid()->currentIndex();
        if (!current.isValid())
            return nullptr;
        return cellAt(current.row(), current.column());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in global screen coordinates and is mapped into the viewport before
        // the hit test.
        const QModelIndex at = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? cellAt(at.row(), at.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return child(childOf(grid(), row, column));
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes())
            cells.append(cellAt(index.row(), index.column()));
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->model()->columnCount(); }
    int rowCount() const override { return rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A cell reads what its place shows when asked, so a new month changes nothing kept.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QTableView* grid() const { return static_cast<QTableView*>(widget()); }
    int rows() const { return grid()->model()->rowCount(); }

    const DaySpeaker* speaker_;
    // Keyed by child number, holding the id returned by registerAccessibleInterface.
    mutable QHash<int, QAccessible::Id> cells_;
};

// Qt calls the factory for each object. Only a QTableView carrying a speaker gets a DayGrid;
// returning null leaves every other object to Qt's own interfaces.
QAccessibleInterface* dayGridFactory(const QString&, QObject* object) {
    auto* grid = qobject_cast<QTableView*>(object);
    const QObject* speaker =
        grid ? grid->findChild<QObject*>(SpeakerName, Qt::FindDirectChildrenOnly) : nullptr;
    return speaker ? new DayGrid(grid, static_cast<const DaySpeaker*>(speaker)) : nullptr;
}

} // namespace

void readDaysAloud(QCalendarWidget* calendar, std::function<QString(const QDate&)> spoken) {
    static std::once_flag factory;
    // call_once installs the factory once per process, however many calendars are made readable.
    std::call_once(factory, [] { QAccessible::installFactory(dayGridFactory); });
    auto* grid = calendar->findChild<QTableView*>();
    // The factory looks for this speaker when an interface is first made for the grid, so it must
    // be attached before then.
    new DaySpeaker(grid, calendar, std::move(spoken));
}

} // namespace nomidar
