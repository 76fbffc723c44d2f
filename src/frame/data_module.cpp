/*
 * Ties the module's database connection to its log-in settings, loads the grid translations and
 * takes over session parameters. create() gathers the settings and builds the object, whose
 * constructor registers Database1AfterConnect to run role, language and company statements once
 * the connection is made. Unreadable settings or translations are reported and work goes on, while
 * a failing connect step throws. LeParametrosSessao stands apart from the object and turns
 * hand-off rows into a parameter list.
 */
#include "frame/data_module.h"

#include "db/error.h"
#include "db/query.h"
#include "frame/application.h"
#include "frame/exception_handling.h"
#include "frame/general_number.h"
#include "frame/sql_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orvex::frame {

TDataModule_Library::TDataModule_Library(const QString& hostExecutableDir, LoginSettings login,
                                         QObject* parent)
    : QObject(parent),
      login_(std::move(login)),
      database1_(QStringLiteral("Data_Base")),
      dispatcher_(this) {
    setObjectName(QStringLiteral("DataModule_Library"));
    database1_.setParams(login_.parameterList());
    database1_.setAfterConnect([this](db::Connection& sender) { Database1AfterConnect(sender); });
    DataModuleCreate(hostExecutableDir);
}

TDataModule_Library::~TDataModule_Library() {
    // An adopted handle is only let go; the host's connection stays open.
    try {
        // Data sets are closed while the connection is still held. Failures are dropped because an
        // exception leaving a destructor would end the process.
        database1_.closeDataSets();
        database1_.release();
    } catch (...) {
    }
}

TDataModule_Library* TDataModule_Library::create() {
    const QString hostDir = hostExecutableDir();
    const QString defaultExtension =
        QDir(moduleDir()).filePath(QStringLiteral("liborvex_suite.so"));
    LoginSettings login;
    // These defaults stay in force when load throws, because the assignment from it then never
    // takes place.
    login.extension = defaultExtension;
    login.defaultCompany = QStringLiteral("1");
    try {
        login = LoginSettings::load(LoginSettings::configPath(hostDir), defaultExtension);
    } catch (...) {
        handleException(std::current_exception());
    }
    return new TDataModule_Library(hostDir, std::move(login));
}

void TDataModule_Library::DataModuleCreate(const QString& hostExecutableDir) {
    const QString path = QDir(hostExecutableDir).filePath(QString::fromLatin1(kLocalizerFile));
    if (!QFileInfo::exists(path)) {
        return;
    }
    try {
        localizer_.loadFromFile(path);
        // Languages count from 0, so 1 is the file's second. A failed load skips this step.
        localizer_.activate(1);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QString roleStatement(const QString& role, const QString& password) {
    // The role has to start with a letter: R_1 passes, while 1R and R;X are refused. The password
    // may start with a digit but allows no blanks or quotes, since both texts go straight into the
    // statement.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    static const QRegularExpression secret(QStringLiteral("^[A-Za-z0-9_$#]+$"));
    if (role.isEmpty()) {
        throw Error(QStringLiteral(
            "O papel do banco de dados não está configurado (Database/Role na configuração do "
            "módulo)."));
    }
    if (!identifier.match(role).hasMatch()) {
        throw Error(QStringLiteral("O papel do banco de dados configurado não é um nome válido."));
    }
    if (password.isEmpty()) {
        throw Error(QStringLiteral("A senha do papel %1 não está configurada "
                                   "(Database/RolePassword na configuração do "
                                   "módulo).")
                        .arg(role));
    }
    if (!secret.match(password).hasMatch()) {
        throw Error(
            QStringLiteral("A senha configurada para o papel %1 contém caracteres não permitidos.")
                .arg(role));
    }
    return QStringLiteral("SET ROLE ") + role + QStringLiteral(" IDENTIFIED BY ") + password;
}

double defaultCompanyOf(const db::Connection& connection) {
    const QString text = connection.param(QStringLiteral("DEFAULT COMPANY"));
    return parseWorkstationNumber(text).value_or(1.0);
}

void TDataModule_Library::Database1AfterConnect(db::Connection& sender) {
    // One query object carries the three statements in turn. A throw skips the rest, so a refused
    // role leaves the language settings and the company unset.
    db::Query q;
    q.setSql({roleStatement(login_.role, login_.rolePassword)});
    q.exec();
    q.setSql(sqlLines(QStringLiteral("set_nls_parameters")));
    q.exec();
    q.setSql(sqlLines(QStringLiteral("set_empresa")));
    q.setParam(QStringLiteral("empresa"), db::Value(defaultCompanyOf(sender)));
    q.exec();
}

namespace {

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

}  // namespace

QString LeParametrosSessao() {
    db::Query q(QStringLiteral("data_base"));
    q.setSql(sqlLines(QStringLiteral("le_parametros_sessao")));
    // All rows are read into memory before the delete runs, because the same query object is used
    // for both.
    q.open();
    QStringList lines;
    QString refused;
    for (q.first(); !q.eof(); q.next()) {
        QString name = q.field(QStringLiteral("name")).toString();
        // With the marker removed, a row named *BDE*USER NAME with the value X becomes USER
        // NAME=X.
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        const QString value = q.field(QStringLiteral("c_value")).toString();
        // A line break would add parameters of its own to the connection's list.
        if (refused.isEmpty() && (hasLineBreak(name) || hasLineBreak(value))) {
            // Only the first offending name is kept. Each run of line breaks in it becomes one
            // blank, so the error message stays on one line, and the value is not quoted.
            refused = QString(name).replace(QRegularExpression(QStringLiteral("[\\r\\n]+")),
                                            QStringLiteral(" "));
        }
        lines << name + QLatin1Char('=') + value;
    }
    q.close();
    q.setSql(sqlLines(QStringLiteral("apaga_parametros_sessao")));
    q.exec();
    // The hand-off is consumed either way: rows left behind would be read again by every later
    // DBSync.
    if (!refused.isEmpty()) {
        // Thrown before the text is built, so a single refused row withholds the whole list, not
        // just its own line.
        throw Error(QStringLiteral("Parâmetros de sessão recusados: o valor de %1 contém uma "
                                   "quebra de linha.")
                        .arg(refused));
    }

    QString text;
    // Two rows give A=1 CR LF B=2 CR LF; no rows give an empty string.
    for (const QString& line : lines) {
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace orvex::frame
