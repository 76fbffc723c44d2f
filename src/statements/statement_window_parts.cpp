#include "statements/statement_window_parts.h"

#include "statements/company_list.h"

#include "db/error.h"
#include "db/query.h"
#include "lookup/lookup_windows.h"
#include "lookup/pesquisa_global5.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>

namespace orvex::statements {

namespace {

// A magnifier drawn for the company search button, in the toolbar's navy.
QIcon magnifierIcon() {
    QPixmap pixmap(16, 16);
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
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void searchCompany(QPlainTextEdit* memo, const db::Query& Q_Empresa) {
    memo->setFocus();
    const db::Value code = lookup::F_PesquisaGlobal5().Open(
        Q_Empresa.sql().join(QLatin1Char('\n')), 1, 2, 3, lookup::pgWordSearch, QString());
    if (code.isNull()) return;
    memo->setPlainText(withCompanyAppended(memo->toPlainText(), code));
    memo->moveCursor(QTextCursor::End);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

}  // namespace orvex::statements
