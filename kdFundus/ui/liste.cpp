/*
 * Shows a stored query result as whole selectable rows and acts on the selection. A record bound
 * with SetTabelle runs the statement in LoadQuery, the rows go through LoadData into the model,
 * and the cell texts come back from there. The row's "ID" is the link back to the table:
 * selecting, walking and deleting go by it, while row indices hold only until the next load.
 * Changes of the selection, double clicks and the Insert key pass through virtual methods, which
 * by default call the owner's handlers or the dialog.
 */
#include "kdFundus/ui/liste.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <algorithm>

#include "kdFundus/read_watch.h"
#include "kdFundus/tabelle.h"
#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/list_model.h"
#include "kdFundus/ui/qt_text.h"
#include "kdFundus/ui/wait_cursor.h"
#include "kdFundus/undo.h"
#include "platform/desktop/desktop.h"

namespace {

/// Leaves a little air between the rows.
struct RoomyCells : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;
    // The height comes from the font alone, whatever the cell contains: a font 15 pixels high
    // gives rows of 21.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const override {
        return {QStyledItemDelegate::sizeHint(option, cell).width(), option.fontMetrics.height() + 6};
    }
};

unsigned IDOf(const CRow& row) {
    return static_cast<unsigned>(row.GetLongField("ID"));
}

}  // namespace

CListe::CListe() : model_(new CListModel(*this)) {
    setModel(model_);
    setItemDelegate(new RoomyCells(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // With rows of one height the view need not look at those out of sight.
    setUniformRowHeights(true);
    // With precision 0, fitting a column to its contents measures only the visible rows, so cells
    // out of sight are not computed for it.
    header()->setResizeContentsPrecision(0);
    header()->setStretchLastSection(false);
    setSelectionMode(ExtendedSelection);
    setAllColumnsShowFocus(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CListe::OnRclick);
    connect(this, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& cell) { OnDblclk(cell.row(), cell.column()); });
}

// The record must be bound before its columns are added. Without it the type of the field is
// unknown, and a text field asked for as a number stays a number.
void CListe::AddColumn(const ListColumn& column) {
    // A serial number such as "4711.10" only looks like a number.
    const CFeld* bound = record_ ? record_->GetFeld(column.field) : nullptr;
    const bool text = column.display == DisplayKind::Number && bound && bound->type == CFeld::Text;
    model_->AddColumn(
        {column.title, column.field, column.align, text ? DisplayKind::Text : column.display, column.decimals});
    SizeLastColumn(column.width);
}

void CListe::AddColumn(const char* title, int width, CellCallback callback, int parameter, Align align) {
    model_->AddColumn({.title = title, .align = align, .callback = callback, .parameter = parameter});
    SizeLastColumn(width);
}

void CListe::AddColumns(std::initializer_list<ListColumn> columns) {
    for (const ListColumn& column : columns) AddColumn(column);
}

// The width is a minimum: with 40 asked for and a title that needs 55, the column gets 55. It
// applies to the last column, so call it straight after adding one.
void CListe::SizeLastColumn(int width) {
    const int column = model_->columnCount() - 1;
    setColumnWidth(column, std::max(width, header()->sectionSizeHint(column)));
}

void CListe::DeleteAllColumns() {
    UnselectAll();
    model_->RemoveColumns();
}

void CListe::LoadData(CResult result) {
    // Resetting the model would drop the selection without a word.
    UnselectAll();
    // The handlers have already heard of the lost selection by now, while the old rows were still
    // in place.
    model_->SetResult(std::move(result));
}

void CListe::LoadQuery(const std::string& statement) {
    // Having nothing to ask is no failure, so the list is emptied without a message.
    if (!record_ || statement.empty()) return LoadData(CResult());
    {
        // The block ends before the message below, so that the user does not answer it under a
        // wait cursor.
        const CWaitCursor wait;
        LoadData(record_->Query(statement));
    }
    if (!model_->Result()) Notify("Die Liste konnte nicht gelesen werden.");
}

int CListe::GetItemCount() const {
    return model_->rowCount();
}

CRow CListe::GetRow(int row) const {
    return model_->Result().FetchRow(row);
}

std::string CListe::GetItemText(int row, int column) const {
    return model_->Text(row, column);
}

// Searches from the top and stops at the first match. The ID 0 skips the search and only clears
// the selection.
bool CListe::SelectRowByID(unsigned id) {
    for (int row = 0; id != 0 && row < GetItemCount(); ++row) {
        if (IDOf(GetRow(row)) != id) continue;
        const QModelIndex cell = model_->index(row, 0);
        // This moves the current cell along with the selection, so the arrow keys go on from the
        // row found.
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(cell);
        return true;
    }
    UnselectAll();
    return false;
}

// Qt keeps the selection as ranges in no promised order, and a row may lie in more than one.
// Ranges 5 to 6 and 2 to 2 give 5, 6, 2 and, sorted, 2, 5, 6. Sorting must come first, as
// std::unique drops only neighbours that are equal.
std::vector<int> CListe::SelectedIndices() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

CRow CListe::GetSelectedRow() const {
    const std::vector<int> rows = SelectedIndices();
    return rows.empty() ? CRow() : GetRow(rows.front());
}

std::vector<unsigned> CListe::GetSelectedIDs() const {
    std::vector<unsigned> ids;
    for (const int row : SelectedIndices()) ids.push_back(IDOf(GetRow(row)));
    return ids;
}

// Starts the walk afresh from a copy of the IDs, reversed so that each step can take from the
// back: 7, 9, 12 is kept as 12, 9, 7 and yields 7 first.
unsigned CListe::GetFirstSelectedItem() {
    walk_ = GetSelectedIDs();
    std::ranges::reverse(walk_);
    return GetNextSelectedID();
}

unsigned CListe::GetNextSelectedID() {
    if (walk_.empty()) return 0;
    const unsigned id = walk_.back();
    walk_.pop_back();
    return id;
}

// Each row is deleted on its own, and the first failure ends the loop without taking back earlier
// rows. If the second of three fails, the first stays deleted, the third is not tried and the
// result is still true.
bool CListe::DeleteSelected(bool ask) {
    const std::vector<unsigned> ids = GetSelectedIDs();
    if (!record_ || ids.empty()) return false;
    if (ask && !desktop::AskYesNo(ids.size() == 1 ? "Soll der markierte Eintrag gelöscht werden?"
                                                  : "Sollen die markierten Einträge gelöscht werden?"))
        return false;

    bool deleted = false;
    for (const unsigned id : ids) {
        const CReadWatch reads;
        // A row that is not found although reading worked is already gone and is passed over.
        // After a failed read that cannot be told, so the loop stops with the message.
        if (!record_->Seek(id) && !reads.Failed()) continue;
        if (reads.Failed() || !DeleteRecord()) {
            Notify("Der Eintrag konnte nicht gelöscht werden.");
            break;
        }
        deleted = true;
    }
    if (deleted && dialog_) dialog_->SetSpeichernAbbrechen();
    return deleted;
}

/// Deletes the row that the record holds and what hangs on it, or neither.
bool CListe::DeleteRecord() {
    // The scope must be open before the hook runs, because writes are journalled only under a
    // scope. A scope for each row also keeps the rows deleted before out of the revert.
    const CUndoScope undoScope;
    // What hangs on the row goes first; if that fails, the row itself is not touched.
    if (WhenDeleteObject(record_->ID) && record_->Delete()) return true;
    RevertChanges();
    return false;
}

void CListe::OnCommand(Command command) {
    if (command == Command::Copy) desktop::SetClipboardText(SelectionAsText());
    if (command == Command::SelectAll) selectAll();
}

// Cells are parted by tabs and each row ends with a line break, the last one too: "a\tb\nc\td\n".
// Rows that were never in view are computed here, hence the wait cursor.
std::string CListe::SelectionAsText() const {
    const CWaitCursor wait;
    const int columns = model_->columnCount();
    std::string text;
    for (const int row : SelectedIndices())
        for (int column = 0; column < columns; ++column)
            text += GetItemText(row, column) + (column + 1 < columns ? '\t' : '\n');
    return text;
}

void CListe::OnNewListItem() {
    if (dialog_) dialog_->OnNewListItem(*this);
}

void CListe::OnItemchanged(int) {
    if (onItemchanged) onItemchanged();
}

void CListe::OnDblclk(int row, int column) {
    if (onDblclk) onDblclk(row, column);
}

void CListe::OnRclick(const QPoint& position) {
    QMenu menu(this);
    menu.addAction(ToQt("Kopieren"), [this] { OnCommand(Command::Copy); })->setEnabled(GetSelectedCount() > 0);
    if (selectionMode() != SingleSelection)
        menu.addAction(ToQt("Alles markieren"), [this] { OnCommand(Command::SelectAll); });
    // The position arrives in the coordinates of the viewport, not of the whole widget with its
    // header.
    menu.exec(viewport()->mapToGlobal(position));
}

// Qt passes only what changed, not the whole selection. Extending it from row 2 down to row 5
// reports 3 to 5, and 5 is handed on.
void CListe::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    OnItemchanged(selected.isEmpty() ? -1 : selected.last().bottom());
}

// Copy is caught before the base class sees it, since Qt would copy just the current cell instead
// of the selected rows.
void CListe::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        OnCommand(Command::Copy);
    else if (event->key() == Qt::Key_Insert)
        OnNewListItem();
    else
        QTreeView::keyPressEvent(event);
}

// Only the current cell moves, to the first column of its row; the selection is left alone until
// the search finds something.
void CListe::keyboardSearch(const QString& search) {
    // Qt searches the column clicked last, which for a computed one would mean computing every row.
    selectionModel()->setCurrentIndex(currentIndex().siblingAtColumn(0), QItemSelectionModel::NoUpdate);
    QTreeView::keyboardSearch(search);
}
