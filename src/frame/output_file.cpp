#include "frame/output_file.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvex::frame {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw Error(QStringLiteral("Não foi possível gravar %1: %2").arg(path, reason));
}

bool isSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

void writeDirect(QFile& file, const QString& path, const std::function<void(QIODevice&)>& write) {
    write(file);
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        fail(path, file.errorString());
    }
}

}  // namespace

void writeOutput(const QString& path, const std::function<void(QIODevice& out)>& write) {
    if (path.isEmpty()) {
        throw Error(QStringLiteral("Nenhum arquivo de saída informado"));
    }
    if (path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly)) {
            fail(QStringLiteral("a saída padrão"), out.errorString());
        }
        writeDirect(out, QStringLiteral("a saída padrão"), write);
        // QFile flushed its buffer into stdio's; stdio's own must reach the descriptor too.
        if (std::fflush(stdout) != 0) {
            fail(QStringLiteral("a saída padrão"), QString::fromLocal8Bit(std::strerror(errno)));
        }
        return;
    }
    if (isSpecialFile(path)) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) {
            fail(path, out.errorString());
        }
        writeDirect(out, path, write);
        return;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(path, out.errorString());
    }
    try {
        write(out);
    } catch (...) {
        out.cancelWriting();
        throw;
    }
    if (out.error() != QFileDevice::NoError) {
        const QString reason = out.errorString();
        out.cancelWriting();
        fail(path, reason);
    }
    if (!out.commit()) {
        fail(path, out.errorString());
    }
}

void writeOutputVia(const QString& path,
                    const std::function<void(const QString& temporaryPath)>& write) {
    if (path.isEmpty() || path == QLatin1String("-") || isSpecialFile(path)) {
        fail(path.isEmpty() ? QStringLiteral("\"\"") : path,
             QStringLiteral("não é um arquivo comum"));
    }
    const QFileInfo target(path);
    QTemporaryFile temporary(
        target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open()) {
        fail(path, temporary.errorString());
    }
    temporary.close();
    write(temporary.fileName());
    // rename(2) replaces an existing target atomically; QFile::rename would refuse it.
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    // The temporary file is private to its owner; the output gets the permissions of the file it
    // replaces, or those of a file newly created there.
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(to.constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(from.constData(), mode);
    if (std::rename(from.constData(), to.constData()) != 0) {
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    temporary.setAutoRemove(false);
}

}  // namespace orvex::frame
