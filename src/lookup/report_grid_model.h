#pragma once

#include "frame/result_set_model.h"

#include <QString>

#include <array>
#include <vector>

namespace orvex::lookup {

// The multi-selection window's grid: eleven fixed columns bound by name to the result's columns
// (0 the mark check box, 1 to 9 data, 10 the hidden activity column read for the text colour),
// the marks kept in memory beside the rows, and a sort by column title that only reorders what
// is shown. Marks and order start again whenever the rows are reloaded.
class ReportGridModel : public frame::ResultSetModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 11;
    static constexpr int kCheckColumn = 0;
    static constexpr int kActivityColumn = 10;

    explicit ReportGridModel(QObject* parent = nullptr);

    void clearBindings();
    // Binds a grid column to a field by name; a column outside the grid raises orvex::Error.
    void bind(int gridColumn, const QString& fieldName);
    QString binding(int gridColumn) const;
    void setMultiSelection(bool on);
    bool multiSelection() const { return multi_; }
    // Inactive rows (activity text other than "1") in red.
    void setColourInactive(bool on);

    // After the query was (re)opened: every row handed over, the result's order, the marks from
    // the SEL column.
    void resetRows();

    int resultRow(int viewRow) const;
    int viewRow(int resultRow) const;
    int mark(int resultRow) const;
    void setMark(int resultRow, int value);
    // Marks of every row, in the order shown: 1, 0, or inverted.
    enum class MarkAll { Select, Unselect, Invert };
    void markAll(MarkAll how);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    int fieldOf(int gridColumn) const;

    std::array<QString, kColumns> bindings_;
    bool multi_ = false;
    bool colourInactive_ = false;
    std::vector<int> order_;  // view row -> result row
    std::vector<int> marks_;  // by result row
};

}  // namespace orvex::lookup
