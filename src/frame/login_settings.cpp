/*
 * Locates the settings file of the log-in, checks it, reads it into a LoginSettings and turns that
 * into connection parameter lines. load works in stages that must keep their order: defaults,
 * existence, a size-limited read of the raw bytes, text check, line check, and only then
 * QSettings, which would skip bad lines silently. A missing file ends early with the defaults,
 * while a file that fails a check raises Error. parameterList works only on the fields, so it
 * serves settings filled in another way as well.
 */
#include "frame/login_settings.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvex::frame {

// A path from the environment is returned without looking whether it exists, so a mistyped one
// makes load return defaults instead of falling back to the next candidate. The file beside the
// host, in contrast, counts only if it is there.
QString LoginSettings::configPath(const QString& hostExecutableDir) {
    const QString fromEnvironment = qEnvironmentVariable("ORVEX_REPORTS_CONFIG");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString besideHost =
        QDir(hostExecutableDir).filePath(QStringLiteral("orvex_reports.conf"));
    if (QFileInfo::exists(besideHost)) {
        return besideHost;
    }
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir(configHome).filePath(QStringLiteral("orvex/orvex_reports.conf"));
}

namespace {

// Far above any real settings file; a larger one is not read into memory.
constexpr qint64 kMaxConfigBytes = 64 * 1024;

[[noreturn]] void unreadable(const QString& path, const QString& reason) {
    throw Error(
        QStringLiteral("Não foi possível ler a configuração do módulo %1: %2").arg(path, reason));
}

// The file's bytes, checked to be a regular file of a sane size before anything is read: a FIFO
// or device named by the environment must not block or flood the plug-in's loading. Its
// permission bits go to *mode.
QByteArray readSmallRegularFile(const QString& path, mode_t* mode) {
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    // Closes the descriptor on each way out, the throws of unreadable included. The error text is
    // built from errno before that close can change it.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // The open descriptor is examined rather than the path, so the checks hold for the very file
    // that is read below.
    if (::fstat(fd, &info) != 0) unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode)) unreadable(path, QStringLiteral("não é um arquivo comum"));
    if (info.st_size > kMaxConfigBytes) {
        unreadable(
            path,
            QStringLiteral("arquivo grande demais (mais de %1 KiB)").arg(kMaxConfigBytes / 1024));
    }
    *mode = info.st_mode;
    // One byte more than the limit, 65537, so that a file which grew after fstat is still caught:
    // exactly 65536 bytes pass, a total of 65537 is refused below. read may return fewer bytes
    // than asked for, hence the loop.
    QByteArray bytes(static_cast<qsizetype>(kMaxConfigBytes) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t n =
            ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0) break;
        total += n;
    }
    if (total > kMaxConfigBytes) {
        unreadable(
            path,
            QStringLiteral("arquivo grande demais (mais de %1 KiB)").arg(kMaxConfigBytes / 1024));
    }
    bytes.truncate(total);
    return bytes;
}

// Text, as an INI file is: no NUL bytes and valid UTF-8.
bool isText(const QByteArray& bytes) {
    // A NUL byte is valid UTF-8, so the decoder would not report it.
    if (bytes.contains('\0')) return false;
    // Stateless makes a multi-byte character cut off at the end count as an error instead of
    // waiting for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);  // decodes only when made a QString
    return !decoder.hasError();
}

// The first line (from 1) that is neither blank, a comment, a [group] nor a key=value; 0 when
// there is none. QSettings passes over such lines without a word.
int malformedLine(const QByteArray& bytes) {
    int number = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        ++number;
        // Trimming also drops the carriage return of a CRLF file.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        // The '=' must not come first: "UserName=" passes with its '=' at 8, while "=x" gives 0
        // and "Password" gives -1, so both are reported, as is "[Database".
        if (line.startsWith('[') ? line.endsWith(']') : line.indexOf('=') > 0) continue;
        return number;
    }
    return 0;
}

// Each file that gives its passwords away is named once per process.
void warnOnce(const QString& path, const QString& warning) {
    static QSet<QString> warned;
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    if (warned.contains(path)) return;
    warned.insert(path);
    std::fprintf(stderr, "orvex: %s\n", warning.toLocal8Bit().constData());
}

}  // namespace

LoginSettings LoginSettings::load(const QString& path, const QString& defaultExtension) {
    LoginSettings s;
    s.extension = defaultExtension;
    s.defaultCompany = QStringLiteral("1");
    if (!QFileInfo::exists(path)) {
        return s;
    }
    mode_t mode = 0;
    const QByteArray bytes = readSmallRegularFile(path, &mode);
    if (!isText(bytes)) {
        throw Error(QStringLiteral("Configuração do módulo inválida: %1 não é um arquivo de texto")
                        .arg(path));
    }
    // Only the line number is reported, since the line itself may hold a password.
    if (const int line = malformedLine(bytes); line > 0) {
        throw Error(
            QStringLiteral("Configuração do módulo inválida: %1, linha %2").arg(path).arg(line));
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        throw Error(QStringLiteral("Configuração do módulo inválida: %1").arg(path));
    }
    ini.beginGroup(QStringLiteral("Database"));
    s.serverName = ini.value(QStringLiteral("ServerName")).toString();
    s.userName = ini.value(QStringLiteral("UserName")).toString();
    s.password = ini.value(QStringLiteral("Password")).toString();
    s.role = ini.value(QStringLiteral("Role")).toString();
    s.rolePassword = ini.value(QStringLiteral("RolePassword")).toString();
    // The fallback applies only when the key is absent: "Extension=" gives an empty value, and
    // parameterList then leaves the extension out.
    s.extension = ini.value(QStringLiteral("Extension"), defaultExtension).toString();
    s.defaultCompany = ini.value(QStringLiteral("DefaultCompany"), s.defaultCompany).toString();
    s.driverType = ini.value(QStringLiteral("DriverType")).toString();
    s.odbcConnection = ini.value(QStringLiteral("OdbcConnection")).toString();
    const bool holdsPassword = !s.password.isEmpty() || !s.rolePassword.isEmpty();
    // Read permission for group or others is enough: mode 0640 masked with 0044 leaves 0040 and
    // warns, 0600 leaves 0. The returned warning is set on each such load, the stderr line only
    // once per path.
    if (holdsPassword && (mode & (S_IRGRP | S_IROTH)) != 0) {
        s.warning = QStringLiteral(
                        "a configuração do módulo %1 guarda senhas e pode ser lida por "
                        "outros usuários; restrinja-a ao dono (chmod 600)")
                        .arg(path);
        warnOnce(path, s.warning);
    }
    return s;
}

// The lines hold the password in plain text, so the list must not be logged. The role and its
// password are not among them.
QStringList LoginSettings::parameterList() const {
    QStringList lines{
        QStringLiteral("SERVER NAME=") + serverName,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + userName,
        QStringLiteral("PASSWORD=") + password,
        QStringLiteral("DEFAULT COMPANY=") + defaultCompany,
    };
    if (!extension.isEmpty()) {
        lines << QStringLiteral("SQLITE EXTENSION=") + extension;
    }
    if (!driverType.isEmpty()) {
        lines << QStringLiteral("DRIVER TYPE=") + driverType;
    }
    if (!odbcConnection.isEmpty()) {
        lines << QStringLiteral("ODBC CONNECTION STRING=") + odbcConnection;
    }
    return lines;
}

}  // namespace orvex::frame
