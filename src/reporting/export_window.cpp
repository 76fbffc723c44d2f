/*
 * Asks for a format and a path, then exports through a hidden TF_Print_Form5: the query in
 * Q_Registro as a workbook, or the report in ppRelatorio as a PDF. Both pointers are borrowed from
 * the caller and must stay valid while the window can export; only the one the chosen format needs
 * is checked. FormCreate has to run before the first export, because it makes the print form. The
 * inherited locate button serves as the save button.
 */
#include "reporting/export_window.h"

#include "reporting/print_form.h"

#include "db/error.h"
#include "frame/exception_handling.h"
#include "frame/message_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace orvex::reporting {

// A QPointer turns null by itself when the window is destroyed.
QPointer<TF_RelatorioExportar> F_RelatorioExportar;

namespace {

struct ExportTr {
    Q_DECLARE_TR_FUNCTIONS(TF_RelatorioExportar)
};

// The position of "Excel" in the combo box's items; the two must change together. An index other
// than this one is exported as PDF.
constexpr int kExcel = 0;

}  // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setToolButtonVisible(b_detalhe, false);
    setToolButtonVisible(b_imprime, false);

    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cxComboFormaExportar = new QComboBox(clientArea());
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    Label1->setBuddy(cxComboFormaExportar);

    Label11 = new QLabel(clientArea());
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caminho = new QLineEdit(clientArea());
    caminho->setObjectName(QStringLiteral("caminho"));
    Label11->setBuddy(caminho);
    b_arquivo = new QToolButton(clientArea());
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setAutoRaise(true);
    // Keeps the button out of the tab order, and a click on it leaves the focus where it was.
    b_arquivo->setFocusPolicy(Qt::NoFocus);
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    b_arquivo->setFixedSize(23, 22);

    auto* grid = new QGridLayout(clientArea());
    grid->setContentsMargins(8, 12, 8, 8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cxComboFormaExportar, 0, 1);
    grid->addWidget(Label11, 1, 0);
    grid->addWidget(caminho, 1, 1);
    grid->addWidget(b_arquivo, 1, 2);
    grid->setColumnStretch(1, 1);
    // The empty third row takes the spare height, so the fields stay together at the top.
    grid->setRowStretch(2, 1);
    setTabOrder(cxComboFormaExportar, caminho);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // A starting value only: b_arquivoClick sets the suffix again each time before the dialog
    // opens.
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));

    connect(b_arquivo, &QToolButton::clicked, this, frame::guarded([this] { b_arquivoClick(); }));
    resize(398, 140);
    // The base constructor could only run its own version, which left "&Localizar" on the button;
    // this call puts "&Salvar" there.
    TF_RelatorioExportar::retranslateUi();
}

// The print form has no parent, so Qt does not delete it with this window. After FormDestroy the
// pointer is null and the delete does nothing.
TF_RelatorioExportar::~TF_RelatorioExportar() {
    delete printForm_;
}

void TF_RelatorioExportar::retranslateUi() {
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(ExportTr::tr("Exportar"));
    B_Localiza->setText(ExportTr::tr("&Salvar"));
    B_Localiza->setToolTip(ExportTr::tr("Salvar"));
    Label1->setText(ExportTr::tr("Formato"));
    Label11->setText(ExportTr::tr("Caminho"));
}

void TF_RelatorioExportar::FormCreate() {
    TF_Consult_Form5::FormCreate();
    printForm_ = new TF_Print_Form5();  // never shown: only its export operations are used
}

void TF_RelatorioExportar::FormShow() {
    TF_Consult_Form5::FormShow();
    // Each showing starts with Excel again, whatever was chosen the time before.
    cxComboFormaExportar->setCurrentIndex(kExcel);
}

void TF_RelatorioExportar::FormDestroy() {
    TF_Consult_Form5::FormDestroy();
    delete printForm_;
    printForm_ = nullptr;
}

// "dre" becomes "dre.pdf" and "dre.PDF" stays as it is, but "dre.xlsx" becomes "dre.xlsx.pdf":
// another extension is kept as part of the name.
QString TF_RelatorioExportar::pdfPath(const QString& typed) {
    return typed.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
               ? typed
               : typed + QStringLiteral(".pdf");
}

void TF_RelatorioExportar::b_arquivoClick() {
    // The suffix follows the format, so that a name chosen for a PDF does not end in ".xlsx.pdf".
    SaveDialog1->setDefaultSuffix(cxComboFormaExportar->currentIndex() == kExcel
                                      ? QStringLiteral("xlsx")
                                      : QStringLiteral("pdf"));
    // A cancelled dialog leaves the path in the field as it was.
    if (SaveDialog1->exec() != QDialog::Accepted) return;
    const QStringList files = SaveDialog1->selectedFiles();
    if (!files.isEmpty()) caminho->setText(files.first());
}

// Runs on the click wired in the base constructor, whose guard receives the errors thrown here.
// The base step comes first so that a field still being edited commits its input before the path
// is read.
void TF_RelatorioExportar::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        frame::messageDlg(
            ExportTr::tr(
                "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            frame::MsgType::Information, frame::MsgButton::OK, this);
        caminho->setFocus();
        // An empty path is the user's to correct, so it gets a message and the focus; a missing
        // form, report or query is an error instead.
        return;
    }
    if (!printForm_) throw Error(QStringLiteral("A janela de exportação não foi criada"));
    if (cxComboFormaExportar->currentIndex() != kExcel) {
        if (!ppRelatorio) throw Error(QStringLiteral("Nenhum relatório para exportar"));
        // A path typed by hand never went through the file dialog and its default suffix, hence
        // pdfPath.
        printForm_->exportar_pdf(*ppRelatorio, pdfPath(caminho->text()));
    } else {
        if (!Q_Registro) throw Error(QStringLiteral("Nenhuma consulta para exportar"));
        printForm_->exportar_excel2(*Q_Registro, caminho->text());
    }
}

}  // namespace orvex::reporting
