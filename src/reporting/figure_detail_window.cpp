/*
 * Shows the rows behind one figure in a modal window, with a tab for each part, and lets the user
 * search, sort, save or drill further. The data lives in detail_; each part's rows reach its grid
 * through a ResultSetModel and, on top of it, a DetailFilterModel. Since the models are given
 * pointers into detail_.parts, that vector must not be resized or reordered after the constructor.
 * Grid rows and source rows differ once a grid is sorted or searched, so sourceRow translates
 * before drillInto is called. A deeper detail opens in a window of the same kind above this one.
 */
#include "reporting/figure_detail_window.h"

#include "reporting/rows_listing_report.h"
#include "reporting/save_as.h"
#include "reporting/spreadsheet_export.h"

#include "bands/display_format.h"
#include "bands/generator.h"
#include "bands/renderers.h"
#include "db/text_folding.h"
#include "frame/exception_handling.h"
#include "frame/output_file.h"
#include "frame/result_set_model.h"
#include "frame/wait_cursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::reporting {

namespace {

struct DetailTr {
    Q_DECLARE_TR_FUNCTIONS(FigureDetailWindow)
};

// The heading, the foot and the amount cells all use it, so that one figure reads the same in each
// place.
QString money(double value) {
    return bands::formatNumber(value, QStringLiteral("#,0.00;-#,0.00"));
}

}  // namespace

// Sorts by the cells' values (numbers as numbers, dates as dates) and keeps the rows where any
// cell holds the searched text, ignoring case and accents. Both need every row, so either one
// first has the lazy model hand over the rest.
class DetailFilterModel : public QSortFilterProxyModel {
public:
    // amountColumn is -1 for a part without an amount; no cell has that column, so data() then
    // leaves them all alone.
    DetailFilterModel(frame::ResultSetModel* rows, int amountColumn, QObject* parent)
        : QSortFilterProxyModel(parent), rows_(rows), amountColumn_(amountColumn) {
        setSourceModel(rows);
    }

    // The amount that enters the figure reads as money, as the report prints it.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == amountColumn_) {
            // The index is in the grid's order and has to be mapped to the source row; the column
            // needs no mapping, as this model leaves no columns out. Nulls and texts keep their
            // usual display.
            const db::Value& v = rows_->value(mapToSource(index).row(), amountColumn_);
            if (!v.isNull() && v.type() != db::Value::Type::Text) return money(v.toDouble());
        }
        return QSortFilterProxyModel::data(index, role);
    }

    // The text is folded the same way as the cells, and an unchanged key returns early, so a blank
    // added at the end costs nothing. The remaining rows are fetched while the old key still
    // holds; invalidateFilter then judges all of them by the new one. An empty key accepts every
    // row and so needs no fetch.
    void setSearch(const QString& text) {
        const QString key = db::searchKey(text.trimmed());
        if (key == key_) return;
        if (!key.isEmpty()) rows_->fetchAll();
        key_ = key;
        invalidateFilter();
    }

    void sort(int column, Qt::SortOrder order) override {
        // Column -1 stands for the source's own order, which can be kept without having all the
        // rows.
        if (column >= 0) rows_->fetchAll();
        QSortFilterProxyModel::sort(column, order);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        if (key_.isEmpty()) return true;
        for (const QString& cell : foldedRow(row)) {
            if (cell.contains(key_)) return true;
        }
        return false;
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        // Both indexes already belong to the source model, so they are used without mapping.
        return frame::sortsBefore(rows_->value(left.row(), left.column()),
                                  rows_->value(right.row(), right.column()));
    }

private:
    // A row's cells as the search compares them. The rows never change under the window, so
    // each is folded once, when a search first reads it.
    const QStringList& foldedRow(int row) const {
        // The cache grows in source order without gaps: if rows 0 to 2 are folded and row 5 is
        // asked for, rows 3, 4 and 5 are added. Sorting does not disturb it, as its index is the
        // source row. The reference returned holds only until the next growth.
        while (int(folded_.size()) <= row) {
            const int r = int(folded_.size());
            QStringList cells;
            cells.reserve(rows_->fieldCount());
            for (int c = 0; c < rows_->fieldCount(); ++c)
                cells << db::searchKey(frame::displayText(rows_->value(r, c)));
            folded_.push_back(std::move(cells));
        }
        return folded_[size_t(row)];
    }

    frame::ResultSetModel* rows_;
    int amountColumn_;
    QString key_;
    // Mutable because filterAcceptsRow is const and fills it while reading.
    mutable std::vector<QStringList> folded_;  // by source row
};

namespace {

// Dates that reach the rows as day numbers (date arithmetic in the statement's SQL) read as
// dates: a column named DATA... whose values are all numbers in the range of days of real
// dates.
db::ResultSet withDates(const db::ResultSet& rows) {
    // A column is converted as a whole or not at all. Values of 45000, null and 45001 make it a
    // date column, while a single 80000 or a text among them leaves every value as it was. Nulls
    // do not count against it, and a column of nothing but nulls passes with no value to change.
    std::vector<int> dateColumns;
    for (int c = 0; c < rows.fieldCount(); ++c) {
        if (!rows.fieldNames().at(c).startsWith(QLatin1String("DATA"), Qt::CaseInsensitive))
            continue;
        bool days = true;
        for (int r = 0; r < rows.rowCount() && days; ++r) {
            const db::Value& v = rows.row(r).at(size_t(c));
            days = v.isNull() || v.type() == db::Value::Type::DateTime ||
                   ((v.type() == db::Value::Type::Double || v.type() == db::Value::Type::Integer) &&
                    v.toDouble() > 2 && v.toDouble() < 80000);
        }
        if (days) dateColumns.push_back(c);
    }
    if (dateColumns.empty()) return rows;
    std::vector<std::vector<db::Value>> converted;
    converted.reserve(size_t(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        std::vector<db::Value> row = rows.row(r);
        for (int c : dateColumns) {
            db::Value& v = row[size_t(c)];
            // Values that are dates already stay untouched, so a column mixing dates and day
            // numbers ends up with dates only.
            if (!v.isNull() && v.type() != db::Value::Type::DateTime)
                v = db::Value::dateTime(v.toDouble());
        }
        converted.push_back(std::move(row));
    }
    // The field names are kept as they are, because the amount and the hidden fields are looked up
    // by name afterwards.
    return db::ResultSet(rows.fieldNames(), std::move(converted));
}

}  // namespace

FigureDetailWindow::FigureDetailWindow(FigureDetail detail, FigureDrill drill, QWidget* parent)
    : QDialog(parent),
      L_Titulo(new QLabel(this)),
      L_Calculo(new QLabel(this)),
      E_Localizar(new QLineEdit(this)),
      Tabs(new QTabWidget(this)),
      L_Total(new QLabel(this)),
      B_Fechar(new QPushButton(this)),
      detail_(std::move(detail)),
      drill_(std::move(drill)) {
    setObjectName(QStringLiteral("FigureDetailWindow"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    L_Titulo->setObjectName(QStringLiteral("L_Titulo"));
    L_Titulo->setWordWrap(true);
    QFont bold = L_Titulo->font();
    bold.setBold(true);
    L_Titulo->setFont(bold);
    layout->addWidget(L_Titulo);
    L_Calculo->setObjectName(QStringLiteral("L_Calculo"));
    L_Calculo->setWordWrap(true);
    L_Calculo->setVisible(!detail_.computation.isEmpty());
    layout->addWidget(L_Calculo);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(this);
    searchLabel->setObjectName(QStringLiteral("L_Localizar"));
    searchLabel->setBuddy(E_Localizar);
    E_Localizar->setObjectName(QStringLiteral("E_Localizar"));
    E_Localizar->setClearButtonEnabled(true);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(E_Localizar, 1);
    layout->addLayout(searchRow);

    Tabs->setObjectName(QStringLiteral("Tabs"));
    for (size_t p = 0; p < detail_.parts.size(); ++p) {
        FigureDetail::Part& source = detail_.parts[p];
        // Stored back into detail_ before the model gets its pointer, so the drill function, the
        // PDF and the workbook see the converted dates as well.
        source.rows = withDates(source.rows);
        auto* model = new frame::ResultSetModel(this);
        model->setRows(&source.rows);
        const int amount =
            source.amountField.isEmpty() ? -1 : source.rows.fieldIndex(source.amountField);
        auto* filter = new DetailFilterModel(model, amount, this);
        auto* grid = new QTableView(Tabs);
        grid->setObjectName(QStringLiteral("Grid_%1").arg(p));
        grid->setModel(filter);
        grid->setSortingEnabled(true);
        // Turning sorting on sorts at once by the header's current column; this call undoes that.
        grid->sortByColumn(-1, Qt::AscendingOrder);  // the rows' own order until a title is clicked
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setAlternatingRowColors(true);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        grid->verticalHeader()->hide();
        // Hidden columns stay in the rows, where the drill function can read them; a name the
        // result does not have is passed over.
        for (const QString& hidden : source.hiddenFields) {
            const int c = source.rows.fieldIndex(hidden);
            if (c >= 0) grid->setColumnHidden(c, true);
        }
        grid->resizeColumnsToContents();
        // A copy for the handler to keep, which ties each grid to its own part.
        const int part = int(p);
        connect(grid, &QTableView::activated, this,
                frame::guarded([this, part](const QModelIndex& index) {
                    drillInto(part, sourceRow(part, index.row()));
                }));
        Tabs->addTab(grid, source.name);
        // Tabs, filters_ and grids_ grow together, so one index means the same part in all three
        // and in detail_.parts.
        filters_.push_back(filter);
        grids_.push_back(grid);
    }
    Tabs->tabBar()->setVisible(detail_.parts.size() > 1);
    layout->addWidget(Tabs, 1);

    L_Total->setObjectName(QStringLiteral("L_Total"));
    auto* foot = new QHBoxLayout;
    foot->addWidget(L_Total, 1);
    // Both actions look up the shown part when they run, so they save the tab open at that moment.
    B_SalvarComo = makeSaveAsButton(this, [this] {
        return SaveAs{[this](const QString& path) { savePdf(path); },
                      [this](const QString& path) { saveWorkbook(path); }};
    });
    B_SalvarComo->setObjectName(QStringLiteral("B_SalvarComo"));
    foot->addWidget(B_SalvarComo);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    // Push buttons in a dialog are auto-default; without this, Enter in the search field could
    // press the button and close the window.
    B_Fechar->setAutoDefault(false);
    foot->addWidget(B_Fechar);
    layout->addLayout(foot);

    connect(E_Localizar, &QLineEdit::textChanged, this,
            frame::guarded([this](const QString& text) { setFilter(text); }));
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    if (!grids_.empty()) setTabOrder(E_Localizar, grids_.front());
    // Has to follow the creation of the labels, because it finds L_Localizar by name and uses it
    // without a check.
    retranslateUi();
    if (!grids_.empty()) grids_.front()->setFocus();
}

FigureDetailWindow::~FigureDetailWindow() = default;

// A negative part means the one shown. The result is null for a part beyond the last, or when
// there are no tabs.
QTableView* FigureDetailWindow::grid(int part) const {
    if (part < 0) part = shownPart();
    return part >= 0 && part < int(grids_.size()) ? grids_[size_t(part)] : nullptr;
}

int FigureDetailWindow::shownPart() const {
    // -1 when the detail has no parts, which the callers check before they index.
    return Tabs->currentIndex();
}

// Any column serves to map a row, so column 0 is used. A grid row that does not exist maps to -1,
// which drillInto turns down.
int FigureDetailWindow::sourceRow(int part, int gridRow) const {
    const DetailFilterModel* filter = filters_.at(size_t(part));
    return filter->mapToSource(filter->index(gridRow, 0)).row();
}

// The row is a source row, not a grid row. The result is false without a drill function, for a
// negative row, and for a row that has no detail of its own.
bool FigureDetailWindow::drillInto(int part, int row) {
    if (!drill_ || row < 0) return false;
    std::optional<FigureDetail> deeper;
    {
        // The inner block ends the wait cursor before the next window opens, as that one stays up
        // until the user closes it.
        const frame::WaitCursor wait;
        deeper = drill_(detail_, part, row);
    }
    if (!deeper) return false;
    // The drill function is copied rather than moved: this window needs it again for other rows,
    // and the new one to go deeper still.
    showFigureDetail(std::move(*deeper), drill_, this);
    return true;
}

void showFigureDetail(FigureDetail detail, FigureDrill drill, QWidget* parent) {
    // The window can live on the stack because exec returns only after it is closed.
    FigureDetailWindow window(std::move(detail), std::move(drill), parent);
    window.exec();
}

void FigureDetailWindow::setFilter(const QString& text) {
    const frame::WaitCursor wait;
    // Every tab is filtered, not just the one shown, so the search still holds after a change of
    // tab.
    for (DetailFilterModel* filter : filters_) filter->setSearch(text);
}

void FigureDetailWindow::savePdf(const QString& path) {
    const int part = shownPart();
    if (part < 0) return;
    FigureDetail::Part& shown = detail_.parts[size_t(part)];
    // The foot becomes one caption line, its line breaks replaced by three spaces.
    const QStringList captions{L_Total->text().replace(QLatin1Char('\n'), QStringLiteral("   ")),
                               detail_.computation};
    // The listing takes the part's stored rows, so neither the search nor the sorting of the grid
    // affects it; the total in the caption likewise covers all the rows.
    bands::Report report =
        rowsListingReport(detail_.title, captions, shown.rows, shown.amountField);
    // The document is complete before writeOutput is called, so an error while generating it comes
    // before any writing.
    const bands::Document document = bands::generate(report);
    frame::writeOutput(path,
                       [&](QIODevice& out) { bands::renderPdf(document, out, detail_.title); });
}

void FigureDetailWindow::saveWorkbook(const QString& path) {
    const int part = shownPart();
    if (part < 0) return;
    // Like the PDF, the workbook holds the whole part in its stored order.
    writeQueryWorkbook(detail_.parts[size_t(part)].rows, path);
}

void FigureDetailWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

// Builds the texts anew from detail_ each time, so it can run again whenever the language changes.
void FigureDetailWindow::retranslateUi() {
    setWindowTitle(DetailTr::tr("Composição do valor"));
    L_Titulo->setText(detail_.title + QStringLiteral(": ") + money(detail_.figure));
    L_Calculo->setText(detail_.computation);
    findChild<QLabel*>(QStringLiteral("L_Localizar"))->setText(DetailTr::tr("&Localizar:"));
    QString foot = DetailTr::tr("Total das linhas: %1").arg(money(detail_.total));
    foot += QStringLiteral("   ");
    // ties() allows less than half a cent: 100.00 against 100.004 agrees, against 100.01 it
    // differs by -0.01. The difference is figure minus total, hence negative when the rows come to
    // more than the report prints.
    foot += detail_.ties() ? DetailTr::tr("confere com o valor do relatório")
                           : DetailTr::tr("difere do valor do relatório em %1")
                                 .arg(money(detail_.figure - detail_.total));
    L_Total->setText(foot);
    B_Fechar->setText(DetailTr::tr("&Fechar"));
}

}  // namespace orvex::reporting
