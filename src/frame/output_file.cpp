#include "frame/output_file.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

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

// What the writer is given: its bytes go on to the file (opened unbuffered) in blocks, and a
// short write is retried. QFileDevice reports a write that the disk cut short as a success of
// fewer bytes, and its buffer's flush then fails with no reason; retrying the rest makes the
// system say why ("No space left on device").
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }

    // Writes what is still held; false (with the reason in errorString) when the file failed.
    bool finish() { return drain() && !failed_; }
    bool seek(qint64 position) override {
        return drain() && file_.seek(position) && QIODevice::seek(position);
    }
    qint64 size() const override { return file_.size() + pending_.size(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failed_) return -1;
        pending_.append(data, length);
        if (pending_.size() >= kBlock && !drain()) return -1;
        return length;
    }

private:
    static constexpr qsizetype kBlock = 64 * 1024;

    bool drain() {
        qsizetype done = 0;
        while (!failed_ && done < pending_.size()) {
            const qint64 written = file_.write(pending_.constData() + done, pending_.size() - done);
            if (written <= 0) {
                failed_ = true;
                setErrorString(file_.errorString());
            } else {
                done += written;
            }
        }
        pending_.remove(0, done);
        return !failed_;
    }

    QFileDevice& file_;
    QByteArray pending_;
    bool failed_ = false;
};

void writeChecked(QFileDevice& file, const QString& path,
                  const std::function<void(QIODevice&)>& write) {
    CheckedDevice device(file);
    write(device);
    if (!device.finish()) fail(path, device.errorString());
    if (file.error() != QFileDevice::NoError) fail(path, file.errorString());
}

}  // namespace

void writeOutput(const QString& path, const std::function<void(QIODevice& out)>& write) {
    if (path.isEmpty()) {
        throw Error(QStringLiteral("Nenhum arquivo de saída informado"));
    }
    constexpr auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (path == QLatin1String("-")) {
        const QString name = QStringLiteral("a saída padrão");
        // What stdio holds goes first, then the output straight to the descriptor.
        if (std::fflush(stdout) != 0) fail(name, QString::fromLocal8Bit(std::strerror(errno)));
        QFile out;
        if (!out.open(STDOUT_FILENO, mode, QFileDevice::DontCloseHandle)) {
            fail(name, out.errorString());
        }
        writeChecked(out, name, write);
        return;
    }
    if (isSpecialFile(path)) {
        // A device or FIFO is written directly: there is nothing to rename over.
        QFile out(path);
        if (!out.open(mode)) fail(path, out.errorString());
        writeChecked(out, path, write);
        return;
    }
    QSaveFile out(path);
    if (!out.open(mode)) {
        fail(path, out.errorString());
    }
    try {
        writeChecked(out, path, write);
    } catch (...) {
        out.cancelWriting();
        throw;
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
