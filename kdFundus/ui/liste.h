#pragma once

#include <QTreeView>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kdFundus/ui/list_column.h"
#include "kdFundus/ui/look.h"
#include "shared/result.h"

class CDialogWithFields;
class CListModel;
class CTabelle;

/// A list of the rows of a query. Whole rows are selected; a row is known by its column "ID".
/// Cells are formatted only when they come into view.
class CListe : public QTreeView {
public:
    /// The entries of the context menu. Deleting is not among them: it belongs to a button, which has rights.
    enum class Command { Copy, SelectAll };
    struct RowColours {
        COLORREF text;
        COLORREF background;
    };

    /// The owner's handlers. A reload that drops the selection counts as a change of it.
    std::function<void()> onItemchanged;
    std::function<void(int row, int column)> onDblclk;

    CListe();

    /// The record through which the list queries and deletes; it must outlive the binding.
    void SetTabelle(CTabelle& record) { record_ = &record; }
    CTabelle* GetTabelle() const { return record_; }
    /// Deleting then marks the dialog as changed, and the Insert key asks it for a new row.
    virtual void Assign(CDialogWithFields* dialog) { dialog_ = dialog; }

    void AddColumn(const ListColumn& column);
    void AddColumn(const char* title, int width, CellCallback callback, int parameter, Align align);
    void AddColumns(std::initializer_list<ListColumn> columns);
    void DeleteAllColumns();

    /// Shows these rows; the null result empties the list.
    void LoadData(CResult result);
    int GetItemCount() const;
    /// No row for an index outside the list.
    CRow GetRow(int row) const;
    /// The text of a cell as it is shown.
    std::string GetItemText(int row, int column) const;

    /// Selects this row alone and brings it into view. For an ID that is not listed nothing is selected: false.
    bool SelectRowByID(unsigned id);
    void UnselectAll() { clearSelection(); }
    int GetSelectedCount() const { return static_cast<int>(SelectedIndices().size()); }
    /// The topmost selected row; no row without a selection.
    CRow GetSelectedRow() const;
    /// From top to bottom.
    std::vector<unsigned> GetSelectedIDs() const;
    /// The same one by one, as they were selected at the first call; 0 ends the walk.
    unsigned GetFirstSelectedItem();
    unsigned GetNextSelectedID();
    /// Deletes the selected rows from the record's table, with `ask` after a question. True when any was deleted;
    /// the caller then reloads.
    bool DeleteSelected(bool ask);

    /// Nothing for the colours of the desktop.
    virtual std::optional<RowColours> ColoursOfRow(int /*row*/) const { return {}; }
    virtual void OnCommand(Command command);

    void keyboardSearch(const QString& search) override;

protected:
    /// Shows what the record selects with this statement; without a record or a statement, nothing.
    /// The user is told when it fails.
    void LoadQuery(const std::string& statement);

    /// Called before a row is deleted; false is a failure, which keeps the row.
    virtual bool WhenDeleteObject(unsigned /*id*/) { return true; }
    virtual void OnNewListItem();
    /// `row` has just become selected; -1 when rows only lost the selection.
    virtual void OnItemchanged(int row);
    virtual void OnDblclk(int row, int column);
    void OnRclick(const QPoint& position);

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<int> SelectedIndices() const;
    bool DeleteRecord();
    void SizeLastColumn(int width);
    std::string SelectionAsText() const;

    CListModel* model_;
    CTabelle* record_ = nullptr;
    CDialogWithFields* dialog_ = nullptr;
    std::vector<unsigned> walk_;  ///< The IDs yet to come, last first.
};
