#pragma once

#include "lookup/report_grid_model.h"
#include "lookup/search_controls.h"
#include "lookup/search_window.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

class QCheckBox;

namespace orvex::lookup {

// The call parameters of the multi-selection window; reset after every use.
struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;      // multi-selection: 0-based column returned per marked row
    QVariant DefaultField = 2;     // 1-based in the field list as the user sees it
    QVariant DefaultOperator = 3;  // 1-based in the operator list
    QString nomeCampoAtivo;        // activity column, upper case; empty for none
    pgStyle Style = pgWordSearch;  // carried only: the search panel is always shown
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

// The search window for report parameters that take a set of values: rows of a caller's SELECT,
// narrowed by one column and by an activity column, marked with check boxes, and returned as
// texts. The caller fills parametrosPesquisa and calls Open.
class TF_PesquisaGlobal5Report : public SearchWindow,
                                 public SearchPanelControls,
                                 public SearchMenus {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QToolButton* B_Localiza = nullptr;
    QWidget* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QTableView* cxGrid1 = nullptr;  // the grid of the base window
    QWidget* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    QAction* Localizar1 = nullptr;

    // Confirmed: the texts of the marked rows' ResultField column in the result's order (every
    // column of the only row when there is one), or every column of the current row in
    // single-selection mode. Cancelled, closed or failed: nothing.
    std::optional<QStringList> Open();

    void LimparParametros();
    ReportGridModel& grid() { return static_cast<ReportGridModel&>(model()); }
    const ReportGridModel& grid() const { return static_cast<const ReportGridModel&>(model()); }
    // The result row of the grid's current row; -1 when there is none.
    int currentResultRow() const;

protected:
    // typing: the search that narrows the list while the user types. It never confirms and
    // shows no message for the activity boxes; the user is still typing.
    void B_LocalizaClick(bool typing = false);
    void AbrirConsulta();
    void FormShow();
    void cxGrid1DBTableView1DblClick();
    void markAll(ReportGridModel::MarkAll how);
    // No result for an OK on an empty list in single-selection mode.
    std::optional<QStringList> buildResult() const;

    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void QueryAfterOpen() override;
    void fitColumns() override;
    // Sorts the rows shown, in memory; the same column again reverses the order.
    void titleClicked(int column) override;
    void retranslateUi() override;

private:
    // Open's steps up to the modal run: panels, the query opened, the grid and lists planned.
    void prepareOpen();
    bool activityShown() const;

    std::array<bool, ReportGridModel::kColumns> hidden_{};
    bool fitToContent_ = false;
    bool showing_ = false;  // the searches of FormShow never confirm
};

}  // namespace orvex::lookup
