/*
 * Builds the main window and turns its menus and buttons into calls on the plug-in. Each statement
 * has a modal and a modeless action, which differ only in the flag passed to the export, and the
 * two large buttons trigger the modal ones. A language choice goes through setLanguage(), which
 * updates the menu, the session's hand-off rows, the plug-in and the status text in turn. The
 * session and plug-in are held by reference and must outlive the window.
 */
#include "host/host_window.h"

#include "host/host_session.h"
#include "host/reports_plugin.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace orvex::host {

namespace {

// The host's own texts are not translated: it stands for the suite, whose windows are not ours.
// Only the module's windows follow the language chosen here.
const char* const kLanguageNames[] = {"Português", "Español", "English"};

}  // namespace

// The language must already be 1 to 3: it is stored unchecked and updateStatus() indexes
// kLanguageNames with it.
HostWindow::HostWindow(HostSession& session, ReportsPlugin& plugin, int language, QWidget* parent)
    : QMainWindow(parent), session_(session), plugin_(plugin), language_(language) {
    setObjectName(QStringLiteral("OrvexHost"));

    reports_ = menuBar()->addMenu(QStringLiteral("&Relatórios"));
    demonstrativo_ =
        reports_->addAction(QStringLiteral("&Demonstrativo do Resultado do Exercício"));
    demonstrativo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    demonstrativoModeless_ =
        reports_->addAction(QStringLiteral("Demonstrativo do Resultado do Exercício (não modal)"));
    demonstrativoModeless_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    reports_->addSeparator();
    balanco_ = reports_->addAction(QStringLiteral("&Balanço Patrimonial (Financeiro)"));
    balanco_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    balancoModeless_ =
        reports_->addAction(QStringLiteral("Balanço Patrimonial (Financeiro) (não modal)"));
    balancoModeless_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    reports_->addSeparator();
    quit_ = reports_->addAction(QStringLiteral("&Sair"));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    languages_ = menuBar()->addMenu(QStringLiteral("&Idioma"));
    // An action group is exclusive by default, so checking one language unchecks the others.
    languageGroup_ = new QActionGroup(this);
    for (int i = 0; i < 3; ++i) {
        QAction* action = languages_->addAction(QString::fromUtf8(kLanguageNames[i]));
        action->setCheckable(true);
        action->setChecked(i + 1 == language_);
        // Languages count from 1 but the name array from 0, so "Español" at index 1 carries 2, the
        // number setLanguage() expects.
        action->setData(i + 1);
        languageGroup_->addAction(action);
    }

    // The export returns when a modal window closes, or at once for a modeless one.
    connect(demonstrativo_, &QAction::triggered, this,
            [this] { plugin_.Ex_F_RDemonstrativoResultadoExercicio(true); });
    connect(demonstrativoModeless_, &QAction::triggered, this,
            [this] { plugin_.Ex_F_RDemonstrativoResultadoExercicio(false); });
    connect(balanco_, &QAction::triggered, this,
            [this] { plugin_.Ex_F_RBalancoPatrimonialFinanceiro(true); });
    connect(balancoModeless_, &QAction::triggered, this,
            [this] { plugin_.Ex_F_RBalancoPatrimonialFinanceiro(false); });
    // Leaving by the menu closes the window instead of quitting directly, so it takes the same
    // path through closeEvent() as the window's own close button.
    connect(quit_, &QAction::triggered, this, &QWidget::close);
    // The group's triggered signal comes from activating an action, not from setChecked(), so the
    // setChecked() calls in setLanguage() do not call it again.
    connect(languageGroup_, &QActionGroup::triggered, this,
            [this](QAction* action) { setLanguage(action->data().toInt()); });

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    heading_ = new QLabel(central);
    QFont big = heading_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    heading_->setFont(big);
    heading_->setText(QStringLiteral("Orvex — Contabilidade e Finanças"));
    demonstrativoButton_ =
        new QPushButton(QStringLiteral("Demonstrativo do Resultado do Exercício"), central);
    balancoButton_ = new QPushButton(QStringLiteral("Balanço Patrimonial (Financeiro)"), central);
    for (QPushButton* b : {demonstrativoButton_, balancoButton_}) b->setMinimumHeight(48);
    // The buttons fire the menu actions rather than the plug-in, which leaves one place where each
    // export is called.
    connect(demonstrativoButton_, &QPushButton::clicked, demonstrativo_, &QAction::trigger);
    connect(balancoButton_, &QPushButton::clicked, balanco_, &QAction::trigger);
    status_ = new QLabel(central);
    status_->setWordWrap(true);
    grid->addWidget(heading_, 0, 0, 1, 2);
    grid->addWidget(demonstrativoButton_, 1, 0);
    grid->addWidget(balancoButton_, 1, 1);
    grid->addWidget(status_, 2, 0, 1, 2);
    // Row 3 holds no widget and takes all spare height, which keeps the heading, buttons and
    // status together at the top.
    grid->setRowStretch(3, 1);
    setCentralWidget(central);

    setWindowTitle(QStringLiteral("Orvex — host de demonstração"));
    updateStatus();
    resize(640, 260);
}

// Switches the module's language while the host runs. A number outside 1 to 3 is ignored before
// anything changes. The hand-off rows must be written before DBSync, which reads and deletes them;
// in the reverse order the plug-in would not see the new choice.
void HostWindow::setLanguage(int language) {
    if (language < 1 || language > 3) return;
    language_ = language;
    // Sets the check marks here as well, so that a call from code leaves the menu showing the same
    // language as a click does.
    for (QAction* action : languageGroup_->actions())
        action->setChecked(action->data().toInt() == language);
    session_.writeHandOff(language);
    plugin_.DBSync(session_.handle());
    updateStatus();
}

void HostWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The program has switched off quitting on the last closed window, so without this call the
    // event loop would go on with no main window.
    QApplication::quit();
}

void HostWindow::updateStatus() {
    status_->setText(QStringLiteral("Banco de dados: %1\nUsuário: %2 · Empresa: %3 · Idioma do "
                                    "módulo: %4")
                         .arg(session_.folder(), session_.userName())
                         .arg(session_.company())
                         .arg(QString::fromUtf8(kLanguageNames[language_ - 1])));
    statusBar()->showMessage(QStringLiteral("Módulo de relatórios carregado"));
}

}  // namespace orvex::host
