/*
 * Gives the process a private XDG_RUNTIME_DIR when the environment has none, using a folder named
 * after the user id. The variable is set only after the folder has been created or accepted. Owner
 * and mode are checked and corrected through one open descriptor, so they concern the same folder
 * even if the path is replaced meanwhile.
 */
#include "host/runtime_folder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvex::host {

namespace {

QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

bool preparePrivateFolder(const QString& path, QString* reason) {
    const QByteArray name = QFile::encodeName(path);
    // An existing entry is no failure yet; the open and the owner check below decide whether it
    // can be taken.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *reason = systemReason();
        return false;
    }
    // O_NOFOLLOW: a symbolic link in place of the folder fails here rather than being followed.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reason = errno == ELOOP || errno == ENOTDIR
                      ? QStringLiteral("não é uma pasta (ou é um link simbólico)")
                      : systemReason();
        return false;
    }
    struct stat info {};
    // The later mode test covers the special bits too: 0755 and 01700 are both reset to 0700,
    // while an exact 0700 is left alone.
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        *reason = systemReason();
    } else if (info.st_uid != ::getuid()) {
        *reason = QStringLiteral("pertence a outro usuário (uid %1)").arg(info.st_uid);
        ok = false;
    } else if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        *reason = systemReason();
        ok = false;
    }
    ::close(fd);
    return ok;
}

void ensureRuntimeFolder() {
    // A variable set to an empty text counts as missing.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString dir = QDir::tempPath() + QStringLiteral("/runtime-orvex-%1").arg(::getuid());
    QString reason;
    if (!preparePrivateFolder(dir, &reason)) {
        std::fprintf(stderr, "orvex-report: pasta de execução %s recusada: %s\n",
                     QFile::encodeName(dir).constData(), reason.toLocal8Bit().constData());
        return;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
}

}  // namespace orvex::host
