/*
 * Builds and drives the company and comparison controls of the statement windows. The company memo
 * holds one entry per line; a read-only panel beside it shows the names and follows its scrolling,
 * and the search button or its key appends a found company. readCompanies() turns the memo into
 * codes, and a refused entry is selected, reported and ended with SilentAbort. Comparison choices
 * carry their key as item data, apart from the shown text, so addComparisonItems() has to be
 * followed by retranslateComparisonItems() before the list reads properly.
 */
#include "statements/statement_window_parts.h"

#include "statements/company_list.h"
#include "statements/tr.h"

#include "db/error.h"
#include "db/query.h"
#include "frame/message_box.h"
#include "lookup/lookup_windows.h"
#include "lookup/pesquisa_global5.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace orvex::statements {

namespace {

// A magnifier drawn for the company search button, in the toolbar's navy.
QIcon magnifierIcon() {
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    p.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(pixmap);
}

}  // namespace

QPlainTextEdit* makeCompanyMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("MemoEmpresa"));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    // Without wrapping, each entry takes exactly one row, which keeps it level with its name in
    // the panel.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

QToolButton* makeCompanySearchButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("b_filial"));
    button->setAutoRaise(true);
    button->setIcon(magnifierIcon());
    button->setFixedSize(23, 22);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QStringList companyLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    // Splitting an empty text would give one empty entry instead of none. Blank lines in between
    // are kept, so "10", blank, "20" gives three entries and positions still match the memo's
    // lines.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

QKeySequence companySearchKey() {
    return QKeySequence(Qt::Key_F2);
}

QString companySearchToolTip() {
    return StatementsTr::tr("Pesquisar empresa (%1)")
        .arg(companySearchKey().toString(QKeySequence::NativeText));
}

void wireCompanySearchKey(QWidget* window, QToolButton* button) {
    // Makes the button reachable with Tab, while a mouse click still leaves the focus where it
    // was.
    button->setFocusPolicy(Qt::TabFocus);
    auto* key = new QShortcut(companySearchKey(), window);
    key->setObjectName(QStringLiteral("CompanySearchKey"));
    key->setContext(Qt::WindowShortcut);
    // Going through click() means that the key does nothing while the button is disabled.
    QObject::connect(key, &QShortcut::activated, button, &QToolButton::click);
}

QPlainTextEdit* makeCompanyNamesPanel(QWidget* parent, QPlainTextEdit* memo) {
    auto* panel = new QPlainTextEdit(parent);
    panel->setObjectName(QStringLiteral("MemoNomesEmpresas"));
    panel->setReadOnly(true);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The memo's scroll bar moves both; the panel's own would only confuse.
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panel->setFont(memo->font());
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    panel->setPalette(palette);
    // The link runs one way, from memo to panel. With the panel as context object, Qt drops the
    // connection when the panel is destroyed.
    QObject::connect(memo->verticalScrollBar(), &QScrollBar::valueChanged, panel,
                     [panel](int value) { panel->verticalScrollBar()->setValue(value); });
    return panel;
}

void showCompanyNames(QPlainTextEdit* panel, const QPlainTextEdit* memo, const QStringList& texts) {
    // An unchanged text is not set again, since setPlainText() rebuilds the document and jumps to
    // the top. The scroll position is matched afterwards in either case.
    if (panel->toPlainText() != texts.join(QLatin1Char('\n')))
        panel->setPlainText(texts.join(QLatin1Char('\n')));
    panel->verticalScrollBar()->setValue(memo->verticalScrollBar()->value());
}

// Never returns normally: the exception ends the caller's run, which is why readCompanies() needs
// no return after calling it.
void refuseField(QWidget* field, const QString& message) {
    frame::messageDlg(message, frame::MsgType::Warning, frame::MsgButton::OK, field->window());
    field->setFocus(Qt::OtherFocusReason);
    throw SilentAbort();
}

CompanyCodes readCompanies(QPlainTextEdit* memo) {
    try {
        CompanyCodes codes = companyCodes(companyLines(memo));
        requireCompanies(codes);
        return codes;
    } catch (const CompanyListRefused& refused) {
        if (refused.line() > 0) {
            const QTextBlock block = memo->document()->findBlockByNumber(refused.line() - 1);
            QTextCursor cursor(block);
            const int at = static_cast<int>(block.text().indexOf(refused.text()));
            if (at >= 0) {
                cursor.setPosition(block.position() + at);
                cursor.setPosition(block.position() + at + static_cast<int>(refused.text().size()),
                                   QTextCursor::KeepAnchor);
            }
            memo->setTextCursor(cursor);
        }
        refuseField(memo, refused.message());
    }
}

QString companiesText(const CompanyCodes& codes) {
    return companyCodeLines(codes).join(QLatin1Char('\n'));
}

void searchCompany(QPlainTextEdit* memo, const db::Query& Q_Empresa) {
    memo->setFocus();
    const db::Value code = lookup::F_PesquisaGlobal5().Open(
        Q_Empresa.sql().join(QLatin1Char('\n')), 1, 2, 3, lookup::pgWordSearch, QString());
    // A null code leaves the memo untouched.
    if (code.isNull()) return;
    memo->setPlainText(withCompanyAppended(memo->toPlainText(), code));
    // setPlainText() puts the cursor at the start, so it is moved to the end, where the new entry
    // is.
    memo->moveCursor(QTextCursor::End);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

void addComparisonItems(QComboBox* combo, const QStringList& keys) {
    combo->addItem(QString(), QString());
    for (const QString& key : keys) combo->addItem(QString(), key);
}

void retranslateComparisonItems(QComboBox* combo,
                                const std::function<QString(const QString& key)>& text) {
    // Only the texts change; keys, order and selection stay, so this can run again after a change
    // of language.
    for (int i = 0; i < combo->count(); ++i) {
        const QString key = combo->itemData(i).toString();
        combo->setItemText(i, key.isEmpty() ? StatementsTr::tr("Nenhuma") : text(key));
    }
}

void selectComparison(QComboBox* combo, const QString& key) {
    // An unknown key gives -1 from findData(), raised to 0, the item for no comparison.
    combo->setCurrentIndex(std::max(0, combo->findData(key)));
}

QString selectedComparison(const QComboBox* combo) {
    return combo->currentData().toString();
}

}  // namespace orvex::statements
