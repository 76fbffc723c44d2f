/*
 * Keeps each user's last parameters per statement in one INI file shared by all users. Loading and
 * saving both inspect the file first: loading falls back to default parameters when it is damaged,
 * while saving deletes a damaged regular file and starts a new one. Problems with the file are
 * logged as warnings and not thrown, so callers see only defaults or a false result. What saving
 * writes has to stay in the form that loading accepts, since one unreadable value discards the
 * whole set.
 */
#include "statements/statement_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QUrl>
#include <QtDebug>

#include <optional>

namespace orvex::statements {

namespace {

// Far above what a few users' parameters take; a larger file is not read into memory.
constexpr qint64 kMaxBytes = 64 * 1024;

void warn(const QString& text) {
    qWarning().noquote() << QStringLiteral("orvex: %1").arg(text);
}

// Why the file cannot be read as settings; empty when it can or is missing. *replaceable is
// false for something that is no regular file (a folder, a FIFO), which is never read nor
// replaced.
QString damage(const QString& path, bool* replaceable) {
    *replaceable = true;
    const QFileInfo info(path);
    if (!info.exists()) return {};
    // Tested before opening, because opening a FIFO for reading can block until something writes
    // to it.
    if (!info.isFile()) {
        *replaceable = false;
        return QStringLiteral("não é um arquivo comum");
    }
    if (info.size() > kMaxBytes) return QStringLiteral("arquivo grande demais");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    // The bound holds even if the file grows after the size check.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    // Stateless makes a character cut off at the end of the bytes count as an error instead of
    // being held for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);  // decodes when made a QString
    // A zero byte is valid UTF-8, so the decoder does not report it and it needs its own test.
    if (bytes.contains('\0') || decoder.hasError())
        return QStringLiteral("não é um arquivo de texto");
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return QStringLiteral("formato inválido");
    return {};
}

// One group per user, whatever characters the name holds (QSettings takes '/' as a separator).
QString groupOf(const QString& user, const QString& statement) {
    // Encoding turns a '/' in the name into %2F, so user "a/b" stays one group level and cannot
    // run into another user's. The encoded name is plain ASCII, which Latin-1 converts without
    // loss.
    return QString::fromLatin1(QUrl::toPercentEncoding(user)) + u'/' + statement;
}

// A date as kept: empty for an empty field; nothing when it does not read back.
std::optional<FieldDate> keptDate(const QSettings& ini, const QString& key) {
    // A missing key reads as empty text too, so it counts as an empty field and not as damage.
    const QString text = ini.value(key).toString();
    if (text.isEmpty()) return FieldDate{};
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    return FieldDate{date};
}

}  // namespace

QString StatementSettings::defaultPath() {
    // A variable set to empty text is treated like an unset one.
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
    return QDir(configHome).filePath(QStringLiteral("orvex/orvex_statements.conf"));
}

StatementSettings::StatementSettings(QString path) : path_(std::move(path)) {}

RememberedParameters StatementSettings::load(const QString& user, const QString& statement) const {
    if (user.isEmpty()) return {};
    bool replaceable = true;
    if (const QString why = damage(path_, &replaceable); !why.isEmpty()) {
        warn(QStringLiteral("as preferências dos relatórios em %1 foram ignoradas: %2")
                 .arg(path_, why));
        return {};
    }
    // A missing file is not damage: it gives the defaults without a warning.
    if (!QFileInfo::exists(path_)) return {};

    QSettings ini(path_, QSettings::IniFormat);
    ini.beginGroup(groupOf(user, statement));
    RememberedParameters kept;
    const std::optional<FieldDate> inicio = keptDate(ini, QStringLiteral("dataInicial"));
    const std::optional<FieldDate> fim = keptDate(ini, QStringLiteral("dataFinal"));
    // A hand-edited list without quotes reads back as several values.
    const QVariant companies = ini.value(QStringLiteral("companies"));
    const QString companiesText = companies.typeId() == QMetaType::QStringList
                                      ? companies.toStringList().join(u',')
                                      : companies.toString();
    // The default lets a group without this key, such as that of a user who has never saved, pass
    // the check below.
    const QString flag =
        ini.value(QStringLiteral("quebrarObjetoCusto"), QStringLiteral("false")).toString();
    const bool flagRead = flag == QLatin1String("true") || flag == QLatin1String("false");
    try {
        kept.companies = companyCodes({companiesText});
    } catch (const CompanyListRefused&) {
        warn(QStringLiteral("as preferências de %1 para %2 em %3 foram ignoradas: empresas "
                            "ilegíveis")
                 .arg(user, statement, path_));
        return {};
    }
    // All or nothing: kept dates are not mixed with defaults, so one bad date or flag drops the
    // companies already read as well.
    if (!inicio || !fim || !flagRead) {
        warn(QStringLiteral("as preferências de %1 para %2 em %3 foram ignoradas: valor ilegível")
                 .arg(user, statement, path_));
        return {};
    }
    kept.dataInicial = *inicio;
    kept.dataFinal = *fim;
    kept.quebrarObjetoCusto = flag == QLatin1String("true");
    // Passed on as text without a check; the comparison key lookups give no comparison for a name
    // they do not know.
    kept.comparacao = ini.value(QStringLiteral("comparacao")).toString();
    return kept;
}

bool StatementSettings::save(const QString& user, const QString& statement,
                             const RememberedParameters& parameters) const {
    if (user.isEmpty()) return false;
    bool replaceable = true;
    if (const QString why = damage(path_, &replaceable); !why.isEmpty()) {
        // Removing the file drops the kept parameters of every user in it, not just this one's.
        // Something that is not a regular file is left in place and the save fails.
        if (!replaceable || !QFile::remove(path_)) {
            warn(QStringLiteral("as preferências dos relatórios não podem ser gravadas em %1: %2")
                     .arg(path_, why));
            return false;
        }
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings ini(path_, QSettings::IniFormat);
    // Only this user's group for this statement is written; the other groups in the file stay as
    // they are.
    ini.beginGroup(groupOf(user, statement));
    const auto dateText = [](const FieldDate& date) {
        // An empty date is stored as empty text, which loading reads back as an empty field.
        return date ? date->toString(Qt::ISODate) : QString();
    };
    ini.setValue(QStringLiteral("dataInicial"), dateText(parameters.dataInicial));
    ini.setValue(QStringLiteral("dataFinal"), dateText(parameters.dataFinal));
    // Joined into one string, which QSettings quotes because of the commas, so it reads back as a
    // single value.
    ini.setValue(QStringLiteral("companies"),
                 companyCodeLines(parameters.companies).join(QLatin1Char(',')));
    ini.setValue(QStringLiteral("quebrarObjetoCusto"), parameters.quebrarObjetoCusto);
    // Without the removal, a comparison kept earlier would survive a save that has none.
    if (parameters.comparacao.isEmpty())
        ini.remove(QStringLiteral("comparacao"));
    else
        ini.setValue(QStringLiteral("comparacao"), parameters.comparacao);
    ini.endGroup();
    // Forces the write now, so the status below reflects it; left to the destructor, a failed
    // write would go unreported.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        warn(QStringLiteral("as preferências dos relatórios não puderam ser gravadas em %1")
                 .arg(path_));
        return false;
    }
    return true;
}

}  // namespace orvex::statements
