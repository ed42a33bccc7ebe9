#pragma once

#include <QAbstractTableModel>
#include <map>
#include <vector>

#include "kdFundus/ui/list_column.h"
#include "shared/result.h"

/// The read-only model behind a `CListe`: a stored result, seen through the list's columns.
class CListModel : public QAbstractTableModel {
public:
    struct Column {
        std::string title;
        std::string field;
        Align align = Align::Left;
        DisplayKind display = DisplayKind::Text;
        int decimals = -1;
        CellCallback callback = nullptr;
        int parameter = 0;
        Qt::Alignment titleAlignment;
    };

    explicit CListModel(CListe& list);

    void AddColumn(Column column);
    void RemoveColumns();
    void SetResult(CResult result);
    const CResult& Result() const { return result_; }
    /// Empty outside the table.
    std::string Text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Takes a column's title and the title's alignment.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    bool HasColumn(int column) const { return column >= 0 && column < columnCount(); }
    const std::vector<std::string>& ComputedCells(int row) const;

    CListe& list_;
    std::vector<Column> columns_;
    CResult result_;
    /// Computed cells may cost queries, so a row's are made together when one is first wanted, and kept.
    mutable std::map<int, std::vector<std::string>> computed_;
};
