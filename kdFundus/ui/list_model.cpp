/*
 * Feeds a Qt table view from a query result. For the display role, data asks Text, which takes the
 * cell from CellText or from the column's callback. Callback results are cached by row, so a
 * repaint does not run them again. A change of columns or result clears that cache between Qt's
 * begin and end calls, which keep attached views in step.
 */
#include "kdFundus/ui/list_model.h"

#include <QColor>

#include "kdFundus/ui/liste.h"
#include "kdFundus/ui/qt_text.h"

namespace {

Qt::Alignment Alignment(Align align) {
    return align == Align::Right ? Qt::AlignRight : align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

CListModel::CListModel(CListe& list) : QAbstractTableModel(&list), list_(list) {}

void CListModel::AddColumn(Column column) {
    // The title starts out aligned like its cells; setHeaderData can change it later without
    // touching them.
    column.titleAlignment = Alignment(column.align);
    // Both bounds are the old count, since one column is appended; the call must precede
    // push_back, which raises that count.
    beginInsertColumns({}, columnCount(), columnCount());
    columns_.push_back(std::move(column));
    // A cached row has one entry per column, so one kept from before would be too short for the
    // new index.
    computed_.clear();
    endInsertColumns();
}

void CListModel::RemoveColumns() {
    beginResetModel();
    columns_.clear();
    computed_.clear();
    endResetModel();
}

void CListModel::SetResult(CResult result) {
    beginResetModel();
    result_ = std::move(result);
    computed_.clear();
    endResetModel();
}

std::string CListModel::Text(int row, int column) const {
    if (row < 0 || row >= rowCount() || !HasColumn(column)) return {};
    const Column& shown = columns_[column];
    if (shown.callback) return ComputedCells(row)[column];
    return CellText(result_.FetchRow(row), shown.field, shown.display, shown.decimals);
}

const std::vector<std::string>& CListModel::ComputedCells(int row) const {
    // An empty vector marks a row that is not computed yet. Columns without a callback get an
    // empty placeholder, so that a column number indexes the cells directly.
    std::vector<std::string>& cells = computed_[row];
    if (cells.empty())
        for (const Column& column : columns_)
            cells.push_back(column.callback ? column.callback(list_, result_.FetchRow(row), column.parameter) : "");
    return cells;
}

int CListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : result_.GetNumRows();
}

int CListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CListModel::data(const QModelIndex& index, int role) const {
    if (!HasColumn(index.column())) return {};
    if (role == Qt::DisplayRole) return ToQt(Text(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole) return (Alignment(columns_[index.column()].align) | Qt::AlignVCenter).toInt();
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole)
        if (const auto colours = list_.ColoursOfRow(index.row()))
            return ToQColor(role == Qt::ForegroundRole ? colours->text : colours->background);
    return {};
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || !HasColumn(section)) return {};
    if (role == Qt::DisplayRole) return ToQt(columns_[section].title);
    if (role == Qt::TextAlignmentRole) return (columns_[section].titleAlignment | Qt::AlignVCenter).toInt();
    return {};
}

bool CListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || !HasColumn(section)) return false;
    if (role == Qt::TextAlignmentRole)
        columns_[section].titleAlignment = Qt::Alignment::fromInt(value.toInt());
    else
        columns_[section].title = FromQt(value.toString());
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}
