/*
 * Presents a result set as a grid whose rows can be reordered and ticked without touching the
 * query. Two vectors carry the state: order_ maps a view row to a result row, and marks_ is
 * indexed by result row, so a mark follows its record through a sort. Cell reads and edits coming
 * from the view pass through resultRow first, and columns are resolved by bound name at the moment
 * of reading. resetRows has to run after the query is reopened, since it sizes both vectors.
 */
#include "lookup/report_grid_model.h"

#include "db/error.h"
#include "lookup/lookup_tr.h"

#include <QColor>

#include <algorithm>
#include <numeric>

namespace orvex::lookup {

ReportGridModel::ReportGridModel(QObject* parent) : frame::ResultSetModel(parent) {}

void ReportGridModel::clearBindings() {
    bindings_.fill(QString());
}

void ReportGridModel::bind(int gridColumn, const QString& fieldName) {
    if (gridColumn < 0 || gridColumn >= kColumns) {
        throw Error(Tr::tr("A pesquisa tem mais colunas do que a grade comporta."));
    }
    bindings_[static_cast<size_t>(gridColumn)] = fieldName;
}

QString ReportGridModel::binding(int gridColumn) const {
    return gridColumn >= 0 && gridColumn < kColumns ? bindings_[static_cast<size_t>(gridColumn)]
                                                    : QString();
}

void ReportGridModel::setMultiSelection(bool on) {
    multi_ = on;
}

void ReportGridModel::setColourInactive(bool on) {
    colourInactive_ = on;
}

void ReportGridModel::resetRows() {
    beginResetModel();
    const int rows = resultRowCount();
    order_.resize(static_cast<size_t>(rows));
    std::iota(order_.begin(), order_.end(), 0);
    marks_.assign(static_cast<size_t>(rows), 0);
    // Without a SEL field the marks stay 0. With one, its number is taken as it is, and text that
    // is no number counts as 0.
    const int sel = fieldIndex(QStringLiteral("SEL"));
    if (sel >= 0) {
        for (int r = 0; r < rows; ++r) marks_[static_cast<size_t>(r)] = value(r, sel).toInt();
    }
    endResetModel();
    // order_ covers the whole result and a sort can bring a late record to the top, so the rows
    // are not left to arrive in batches.
    fetchAll();
}

int ReportGridModel::resultRow(int viewRow) const {
    return viewRow >= 0 && viewRow < static_cast<int>(order_.size())
               ? order_[static_cast<size_t>(viewRow)]
               : -1;
}

// Inverse of resultRow by linear search: with order_ {2, 0, 1}, result row 2 is view row 0. A row
// not in the result gives -1.
int ReportGridModel::viewRow(int resultRow) const {
    const auto it = std::find(order_.begin(), order_.end(), resultRow);
    return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

int ReportGridModel::mark(int resultRow) const {
    return resultRow >= 0 && resultRow < static_cast<int>(marks_.size())
               ? marks_[static_cast<size_t>(resultRow)]
               : 0;
}

// Takes a result row, not a view row; the change signal needs the view row, hence the lookup. Rows
// out of range are ignored.
void ReportGridModel::setMark(int resultRow, int value) {
    if (resultRow < 0 || resultRow >= static_cast<int>(marks_.size())) return;
    marks_[static_cast<size_t>(resultRow)] = value;
    const int row = viewRow(resultRow);
    emit dataChanged(index(row, kCheckColumn), index(row, kCheckColumn), {Qt::CheckStateRole});
}

void ReportGridModel::markAll(MarkAll how) {
    for (int row : order_) {
        int& m = marks_[static_cast<size_t>(row)];
        switch (how) {
            case MarkAll::Select:
                m = 1;
                break;
            case MarkAll::Unselect:
                m = 0;
                break;
            case MarkAll::Invert:
                m = m != 0 ? 0 : 1;
                break;
        }
    }
    // An empty grid would give a last row of -1, so no change is announced for it.
    if (!order_.empty()) {
        emit dataChanged(index(0, kCheckColumn),
                         index(static_cast<int>(order_.size()) - 1, kCheckColumn),
                         {Qt::CheckStateRole});
    }
}

int ReportGridModel::fieldOf(int gridColumn) const {
    const QString name = binding(gridColumn);
    return name.isEmpty() ? -1 : fieldIndex(name);
}

int ReportGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || fieldCount() == 0 ? 0 : kColumns;
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = resultRow(index.row());
    if (row < 0) return {};
    if (index.column() == kCheckColumn && multi_) {
        if (role == Qt::CheckStateRole) return mark(row) == 1 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
        return {};
    }
    // Answered before the bound field is looked up, so cells of unbound columns get a colour too.
    // The activity column is read only while colourInactive_ is on.
    if (role == Qt::ForegroundRole) {
        const bool inactive =
            colourInactive_ &&
            frame::displayText(value(row, fieldOf(kActivityColumn))) != QLatin1String("1");
        return QColor(inactive ? Qt::red : Qt::black);
    }
    const int field = fieldOf(index.column());
    return field < 0 ? QVariant() : cellData(value(row, field), role);
}

bool ReportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!multi_ || index.column() != kCheckColumn || role != Qt::CheckStateRole) return false;
    setMark(resultRow(index.row()), value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0);
    return true;
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (multi_ && index.column() == kCheckColumn) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
    if (role != Qt::DisplayRole) return {};
    if (section == kCheckColumn && multi_) return QString();
    return binding(section);
}

void ReportGridModel::sort(int column, Qt::SortOrder order) {
    // Field -1 makes the comparison below use the marks; an unbound column takes the same path.
    const int field = column == kCheckColumn && multi_ ? -1 : fieldOf(column);
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    // Persistent indexes carry the view's selection and current cell. Their result rows are noted
    // before the reordering and turned back into view rows after it: if order_ goes from {0, 1, 2}
    // to {2, 0, 1}, an index on view row 0 moves to view row 1.
    std::vector<int> rowsBefore;
    for (const QModelIndex& i : before) rowsBefore.push_back(resultRow(i.row()));
    // Stable, so equal values keep their previous order and sorting by one title and then another
    // nests the two. Descending swaps the arguments instead of negating the result, because equal
    // values must compare false both ways.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        if (field < 0) {
            return order == Qt::AscendingOrder ? mark(a) < mark(b) : mark(b) < mark(a);
        }
        return order == Qt::AscendingOrder ? frame::sortsBefore(value(a, field), value(b, field))
                                           : frame::sortsBefore(value(b, field), value(a, field));
    });
    QModelIndexList after;
    for (size_t i = 0; i < rowsBefore.size(); ++i) {
        after.append(index(viewRow(rowsBefore[i]), before[static_cast<int>(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

}  // namespace orvex::lookup
