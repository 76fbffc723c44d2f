/*
 * Shows errors to the user one at a time in a frameless modal dialog. The Translate overloads end
 * in the one that takes an Error, which queues what arrives while another error is being handled.
 * translateOne sends each error to listInconsistencies when its message carries a marker,
 * otherwise to showMessage, which asks the database for a readable text and falls back on the
 * technical one. busy_ and pending_ keep the order, and sMensagemTecnica holds the text that the
 * copy command reads while the dialog is open.
 */
#include "frame/error_dialog.h"

#include "db/query.h"
#include "frame/error_dialog_pictures.h"
#include "frame/exception_handling.h"
#include "frame/global_form.h"
#include "frame/inconsistency_window.h"
#include "frame/module.h"
#include "frame/sql_text.h"
#include "frame/tr.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace orvex::frame {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);

void runBlock(const QString& name) {
    db::Query q;
    q.setSql(sqlLines(name));
    q.exec();
}

}  // namespace

TF_Erro* F_Erro() {
    // Null when the start-up window does not exist or is of another class.
    return qobject_cast<TF_Erro*>(startupWindow(StartupWindow::Erro));
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setFamily(windowFontFamily());
    f.setPointSize(8);
    setFont(f);

    // Sibling widgets stack in order of creation, so the background is made first to lie beneath
    // the sign, the memo and the button.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(errorDialogBackground());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setPixmap(errorDialogSign());
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    // Read-only, yet it takes the focus, so that Enter reaches the menu's shortcut.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, kNavy);
    memo.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memo);
    // Replaces the memo's built-in menu: a request for it now only emits a signal, which opens
    // PopupMenu1 at that point.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setAutoRaise(true);
    // Neither Tab nor a click moves the focus here, so it stays in the memo.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette button = SpeedButton1->palette();
    button.setColor(QPalette::ButtonText, kNavy);
    SpeedButton1->setPalette(button);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Both actions start without text; retranslateUi names them at the end of the constructor and
    // again on each language change.
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Enter first: the menu shows the first key, and Enter is the key the item names.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The popup menu is not part of the window until it opens, so the action is also added to the
    // dialog itself. Without this the Enter shortcut would not work while the menu is closed.
    addAction(Fechar1);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            guarded([this] { Copiarinformaestcnicas1Click(); }));
    connect(Fechar1, &QAction::triggered, this, guarded([this] { SpeedButton1Click(); }));
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    setFocusProxy(Memo1);
    // Has to come last, as it sets texts on the button and actions created above.
    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslateUi() {
    setWindowTitle(ErroTr::tr("Mensagem"));
    SpeedButton1->setText(ErroTr::tr("&OK"));
    Copiarinformaestcnicas1->setText(ErroTr::tr("Copiar informações técnicas"));
    Fechar1->setText(ErroTr::tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

void TF_Erro::showEvent(QShowEvent* event) {
    if (const QScreen* s = screen()) {
        // Both centres are offsets from a top left corner, so their difference is where the
        // dialog's corner goes. On an available area of 1920 by 1040 at 0,0 that is (959,519) less
        // (239,103), or (720,416).
        move(s->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
    Memo1->setFocus();
}

void TF_Erro::SpeedButton1Click() {
    accept();
}

QString TF_Erro::technicalInformation(const QString& shown, const QString& technical) {
    static const QString kLineBreak = QStringLiteral("\r\n");
    // The memo's whole text, every line of it followed by a line break.
    QString memoText;
    // Splitting an empty text would still give one empty line, so an empty memo is left out here.
    if (!shown.isEmpty()) {
        for (const QString& line : shown.split(QLatin1Char('\n'))) {
            memoText += line + kLineBreak;
        }
    }
    const QStringList lines = {QStringLiteral("****** Mensagem Exibida ******"), memoText,
                               QString(), QStringLiteral("****** Mensagem Técnica ******"),
                               technical};
    QString text;
    // memoText already ends in a line break and gets another here, then the empty entry adds one
    // more: a shown text of "A" is followed by two blank lines before the second heading.
    for (const QString& line : lines) {
        text += line + kLineBreak;
    }
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(
        technicalInformation(Memo1->toPlainText(), sMensagemTecnica));
}

void TF_Erro::Translate(QObject* Sender, const std::exception_ptr& error) {
    Translate(Sender, errorOf(error));
}

void TF_Erro::Translate(QObject* Sender, const QString& message) {
    Translate(Sender, Error(message));
}

void TF_Erro::Translate(QObject* /*Sender*/, const Error& error) {
    // A second error raised while the dialog or the inconsistency list runs its modal loop waits
    // for the first to be closed.
    if (busy_) {
        pending_.push_back(error);
        return;
    }
    // The outermost call does all the work. If B and C are raised while A is on screen, their
    // calls return at once, and A's call shows B and then C before it returns.
    busy_ = true;
    std::exception_ptr failure;
    // A copy, because the loop replaces it with each queued error.
    Error next = error;
    for (;;) {
        try {
            translateOne(next);
        } catch (...) {
            // Only the first failure is kept, and the loop goes on so that errors still waiting
            // get their turn.
            if (!failure) failure = std::current_exception();
        }
        if (pending_.empty()) break;
        next = pending_.front();
        pending_.pop_front();
    }
    // Reset before the rethrow; if it stayed set, later errors would be queued and never shown.
    busy_ = false;
    if (failure) std::rethrow_exception(failure);
}

void TF_Erro::translateOne(const Error& error) {
    // The marker may stand anywhere in the message but must match in case. Such an error acts as a
    // signal only: its own message is not shown.
    if (error.message().contains(QLatin1String(kInconsistencyMarker), Qt::CaseSensitive)) {
        listInconsistencies();
    } else {
        showMessage(error);
    }
}

void TF_Erro::showMessage(const Error& error) {
    // Set before the modal loop, since the copy command needs it there. It keeps the error's own
    // message even when the lookup below uses the database's text.
    sMensagemTecnica = error.message();
    const QString technical =
        error.databaseText().isEmpty() ? error.message() : error.databaseText();
    QString shown;
    try {
        db::Query q;
        q.setSql(sqlLines(QStringLiteral("mensagem_erro")));
        q.setParam(QStringLiteral("1"), db::Value(technical));
        q.open();
        shown = q.field(QStringLiteral("mensagem")).toString();
        // The routine gives back what it got when it knows no better.
        if (shown == technical) shown = error.message();
    } catch (...) {
        // Errors come in bursts exactly when the database is gone: the technical text is shown
        // rather than lost, and nothing here goes back to the hook.
        shown = error.message() + QStringLiteral("\n\n") +
                ErroTr::tr("Não foi possível ler a mensagem para o usuário.");
    }
    Memo1->setPlainText(shown);
    // Blocks until the dialog is closed. Errors that reach Translate meanwhile find busy_ set and
    // wait in pending_.
    exec();
}

void TF_Erro::listInconsistencies() {
    // A listing that fails is told here, with the failure's own message: rising from the hook it
    // would reach no one but the log. Rows that could not be shown stay recorded, so the next
    // signal lists them with its own.
    try {
        runBlock(QStringLiteral("grava_inconsistencia"));
    } catch (...) {
        showMessage(errorOf(std::current_exception()));
        return;
    }
    std::exception_ptr failure;
    // Becomes null by itself if the window is destroyed during its modal loop, so the release
    // below cannot reach a deleted object.
    QPointer<TF_ProcessarContabilizacaoInconsistencia> window;
    try {
        window = createForm<TF_ProcessarContabilizacaoInconsistencia>();
        window->reopenInconsistencias();
        // With no rows no window opens, yet the closing block below still runs.
        if (!window->Q_Inconsistencia.isEmpty()) {
            window->exec();
        }
    } catch (...) {
        // Held back so that the list window is released before the message opens a modal loop of
        // its own.
        failure = std::current_exception();
    }
    if (window) {
        window->release();
    }
    if (failure) {
        showMessage(errorOf(failure));
        // Leaving here skips zera_inconsistencia, so the recorded rows are not cleared after a
        // failed listing.
        return;
    }
    try {
        runBlock(QStringLiteral("zera_inconsistencia"));
    } catch (...) {
        showMessage(errorOf(std::current_exception()));
    }
}

}  // namespace orvex::frame
