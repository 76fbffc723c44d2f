/*
 * Shows the rows of one query in a read-only grid, with their number in a label below, and prints
 * the same rows as a list. The constructor builds the widgets, then sets the statement, opens the
 * query and ends in showRows, which binds the model, applies kColumns and writes the count;
 * reopening and a language change end there too. The label is not part of the grid, so placeFooter
 * moves it when the header or the horizontal scroll bar reports a change. The printed list reads
 * the query's own result set and receives its two captions just before printing.
 */
#include "frame/inconsistency_window.h"

#include "bands/display_format.h"
#include "bands/output_device.h"
#include "frame/date_time.h"
#include "frame/enter_navigation.h"
#include "frame/exception_handling.h"
#include "frame/query_routines.h"
#include "frame/result_set_model.h"
#include "frame/sql_text.h"
#include "frame/tr.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvex::frame {

namespace {

// One visible grid column. The field is matched to the query's field names without regard to case,
// and the caption is the untranslated text that headerData translates on each request.
struct Column {
    const char* field;
    const char* caption;
    int width;  // 0: the rest of the grid
};

// The table decides visibility, width and caption, but not order, which stays that of the query's
// fields. A field without an entry here is hidden, so a column added to the statement shows up
// only once it is listed.
const Column kColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"),
     76},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 74},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 69},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 126},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 146},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0},
};

const Column* columnOf(const QString& field) {
    for (const Column& c : kColumns) {
        if (field.compare(QLatin1String(c.field), Qt::CaseInsensitive) == 0) {
            return &c;
        }
    }
    return nullptr;
}

// The grid's column captions in place of the field names; the other fields stay hidden.
class CaptionedColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            const QString field =
                sourceModel()->headerData(section, orientation, Qt::DisplayRole).toString();
            if (const Column* c = columnOf(field)) {
                return InconsistenciaTr::tr(c->caption);
            }
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

}  // namespace

// report_ is bound to the query's rows in the initializer list. That works because
// Q_Inconsistencia is declared before report_ in the class, so it is constructed first and
// destroyed last; keep that order.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), report_(Q_Inconsistencia.rows()) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(885, 560);

    ToolButton1 = addToolDivider(QStringLiteral("ToolButton1"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"));
    connect(B_Imprime, &QToolButton::clicked, this, guarded([this] { B_ImprimeClick(); }));

    DS_Inconsistencia = new ResultSetModel(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    // An identity proxy keeps column numbers equal to the model's, so showRows can hide and size
    // grid columns by the model's own index.
    auto* captions = new CaptionedColumns(this);
    captions->setSourceModel(DS_Inconsistencia);

    cxGrid1 = new QTableView(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(captions);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setAlternatingRowColors(true);
    cxGrid1->setWordWrap(false);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->verticalHeader()->setDefaultSectionSize(cxGrid1->fontMetrics().height() + 6);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    // The grid keeps Enter for itself.
    EnterNavigation::leaveUntouched(cxGrid1);

    // The footer row has no layout of its own, which leaves placeFooter free to position the label
    // by hand.
    auto* footer = new QWidget(clientArea());
    footer->setObjectName(QStringLiteral("cxGrid1FooterRow"));
    cxGrid1Footer = new QLabel(footer);
    cxGrid1Footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    cxGrid1Footer->setFrameShape(QFrame::Panel);
    cxGrid1Footer->setFrameShadow(QFrame::Sunken);
    cxGrid1Footer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer->setFixedHeight(cxGrid1Footer->fontMetrics().height() + 10);
    connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { placeFooter(); });
    connect(cxGrid1->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            [this] { placeFooter(); });
    // The count stays under its column when the grid scrolls sideways.
    connect(cxGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { placeFooter(); });

    // Without margins the grid and the footer row share the same left edge, so placeFooter can use
    // the grid's horizontal coordinates for the label unchanged.
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(footer);

    report_.Relatorio.beforePrint = [this](bands::Report& r) { RelatorioBeforePrint(r); };

    // Runs before the query is opened here, so showRows must cope with a closed query, for which
    // it counts 0 rows.
    TF_ProcessarContabilizacaoInconsistencia::retranslateUi();

    Q_Inconsistencia.setSql(sqlLines(QStringLiteral("q_inconsistencia")));
    Q_Inconsistencia.open();
    showRows();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The grid is destroyed after this part of the window; its header must not call back.
    disconnect(cxGrid1->horizontalHeader(), nullptr, this, nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(InconsistenciaTr::tr("Inconsistências Contábeis"));
    B_Imprime->setText(InconsistenciaTr::tr("&Imprime"));
    B_Imprime->setToolTip(InconsistenciaTr::tr("Imprimir o relatório"));
    if (cxGrid1) {
        // The proxy translates captions on request, so the header only has to be told to ask
        // again.
        cxGrid1->model()->headerDataChanged(Qt::Horizontal, 0, cxGrid1->model()->columnCount() - 1);
        showRows();
    }
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Both ends of the period come from DataHoraServidor and not from the rows, so reopening the
    // query leaves the period as it was.
    const QString first = dateToText(DataHoraServidor());
    const QString second = dateToText(DataHoraServidor());
    sPeriodoContabil = first + QStringLiteral(" a ") + second;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::reopenInconsistencias() {
    Q_Inconsistencia.close();
    Q_Inconsistencia.open();
    showRows();
}

void TF_ProcessarContabilizacaoInconsistencia::showRows() {
    if (!DS_Inconsistencia) {
        return;
    }
    if (DS_Inconsistencia->query() != &Q_Inconsistencia) {
        DS_Inconsistencia->setQuery(&Q_Inconsistencia);
    }
    DS_Inconsistencia->reload();
    // Applied on every call: after a reopen or a language change, a fixed-width column the user
    // resized goes back to its width in kColumns.
    for (int column = 0; column < DS_Inconsistencia->fieldCount(); ++column) {
        const Column* c = columnOf(DS_Inconsistencia->fieldName(column));
        cxGrid1->setColumnHidden(column, c == nullptr);
        if (c && c->width > 0) {
            cxGrid1->setColumnWidth(column, c->width);
        }
    }
    const int rows = Q_Inconsistencia.isOpen() ? Q_Inconsistencia.rows().rowCount() : 0;
    cxGrid1Footer->setText(bands::formatNumber(rows, InconsistenciaTr::tr("Total:,0")));
    placeFooter();
}

void TF_ProcessarContabilizacaoInconsistencia::placeFooter() {
    // Under the "Empresa" column, wherever the grid puts it.
    const int column = DS_Inconsistencia->fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    if (column < 0) {
        cxGrid1Footer->hide();
        return;
    }
    const QHeaderView* header = cxGrid1->horizontalHeader();
    // With the viewport at 1 and the column at 0, the label starts at 1; scrolled 30 pixels to the
    // right, the column is at -30 and the label at -29, where the footer row clips it.
    const int left =
        cxGrid1->viewport()->geometry().left() + header->sectionViewportPosition(column);
    cxGrid1Footer->setGeometry(left, 2, header->sectionSize(column),
                               cxGrid1Footer->parentWidget()->height() - 4);
    cxGrid1Footer->show();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(bands::Report& report) {
    report_.sEmpresaContabil = sEmpresaContabil;
    report_.sPeriodoContabil = sPeriodoContabil;
    report_.RelatorioBeforePrint(report);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // Set on each click because report() lets other code choose another device for the same report
    // object.
    report_.Relatorio.device = bands::Device::Printer;
    bands::print(report_.Relatorio, this);
}

}  // namespace orvex::frame
