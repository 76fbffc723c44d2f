#include "frame/output_file.h"

#include "db/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvex::frame {

namespace {

struct OutputFileTr {
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
};

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw Error(QStringLiteral("Não foi possível gravar %1: %2").arg(path, reason));
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

enum class Target { Absent, File, Device };

// What is at the path now. A symbolic link is refused: the bytes would land wherever it points,
// and a link someone else planted must not aim a run at their files. An existing target the user
// may not write is refused too, although the folder would let a rename replace it.
Target examineTarget(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        // A missing folder on the way is told by the attempt to create the file.
        if (errno == ENOENT) return Target::Absent;
        fail(path, systemReason(errno));
    }
    if (S_ISLNK(st.st_mode)) {
        fail(path, OutputFileTr::tr("é um link simbólico; nada é gravado através de um link"));
    }
    if (S_ISDIR(st.st_mode)) fail(path, systemReason(EISDIR));
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        fail(path, systemReason(errno));
    }
    return S_ISREG(st.st_mode) ? Target::File : Target::Device;
}

// A new file beside the target, created exclusively (never an existing name, never through a
// link) and private until it is put in place; removed unless it was.
class FileBeside {
public:
    explicit FileBeside(const QString& target) : target_(target) {
        const QFileInfo info(target);
        name_ = QFile::encodeName(
            info.absoluteDir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) fail(target, systemReason(errno));
    }
    ~FileBeside() {
        if (fd_ >= 0) ::close(fd_);
        if (!placed_) ::unlink(name_.constData());
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    int fd() const { return fd_; }
    QString path() const { return QFile::decodeName(name_); }

    // Synced, given the permissions of the file it replaces (or of a new file), and renamed over
    // the target. rename() replaces the name itself: even a link put there since the check is
    // replaced, never followed.
    void place() {
        ::close(fd_);
        fd_ = -1;
        // By name: a writer given the path may have written it through a descriptor of its own.
        const int synced = ::open(name_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (synced < 0) fail(target_, systemReason(errno));
        const int syncError = ::fsync(synced) == 0 ? 0 : errno;
        ::close(synced);
        if (syncError != 0) fail(target_, systemReason(syncError));
        const QByteArray to = QFile::encodeName(QFileInfo(target_).absoluteFilePath());
        struct stat existing {};
        mode_t mode = 0;
        if (::lstat(to.constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
            mode = existing.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::chmod(name_.constData(), mode);
        if (std::rename(name_.constData(), to.constData()) != 0) {
            fail(target_, systemReason(errno));
        }
        placed_ = true;
    }

private:
    QString target_;
    QByteArray name_;
    int fd_ = -1;
    bool placed_ = false;
};

// What the writer is given: its bytes go on to the file (opened unbuffered) in blocks, and a
// short write is retried. QFileDevice reports a write that the disk cut short as a success of
// fewer bytes, and its buffer's flush then fails with no reason; retrying the rest makes the
// system say why ("No space left on device").
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }

    // Writes what is still held; false (with the reason in errorString) when the file failed.
    bool finish() { return drain() && !failed_; }
    bool failed() const { return failed_; }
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
    try {
        write(device);
    } catch (const Error&) {
        // A writer that gave up because the file failed under it (an encoder that could not
        // write) leaves the system's reason to be told.
        if (device.failed()) fail(path, device.errorString());
        throw;
    }
    if (!device.finish()) fail(path, device.errorString());
    if (file.error() != QFileDevice::NoError) fail(path, file.errorString());
}

constexpr auto kWriteMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

void writeStandardOutput(const std::function<void(QIODevice&)>& write) {
    const QString name = QStringLiteral("a saída padrão");
    // What stdio holds goes first, then the output straight to the descriptor.
    if (std::fflush(stdout) != 0) fail(name, systemReason(errno));
    QFile out;
    if (!out.open(STDOUT_FILENO, kWriteMode, QFileDevice::DontCloseHandle)) {
        fail(name, out.errorString());
    }
    writeChecked(out, name, write);
}

void writeDevice(const QString& path, const std::function<void(QIODevice&)>& write) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) fail(path, systemReason(errno));
    QFile out;
    if (!out.open(fd, kWriteMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(path, out.errorString());
    }
    writeChecked(out, path, write);
}

}  // namespace

void writeOutput(const QString& path, const std::function<void(QIODevice& out)>& write) {
    if (path.isEmpty()) {
        throw Error(QStringLiteral("Nenhum arquivo de saída informado"));
    }
    if (path == QLatin1String("-")) {
        writeStandardOutput(write);
        return;
    }
    if (examineTarget(path) == Target::Device) {
        writeDevice(path, write);
        return;
    }
    FileBeside temporary(path);
    {
        QFile out;
        if (!out.open(temporary.fd(), kWriteMode, QFileDevice::DontCloseHandle)) {
            fail(path, out.errorString());
        }
        writeChecked(out, path, write);
    }
    temporary.place();
}

void writeOutputVia(const QString& path,
                    const std::function<void(const QString& temporaryPath)>& write) {
    if (path.isEmpty() || path == QLatin1String("-")) {
        fail(path.isEmpty() ? QStringLiteral("\"\"") : path,
             QStringLiteral("não é um arquivo comum"));
    }
    if (examineTarget(path) == Target::Device) {
        fail(path, QStringLiteral("não é um arquivo comum"));
    }
    FileBeside temporary(path);
    try {
        write(temporary.path());
    } catch (const Error& e) {
        if (!e.message().contains(temporary.path())) throw;
        throw Error(QString(e.message()).replace(temporary.path(), path));
    }
    temporary.place();
}

void prepareOutputFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            fail(path, OutputFileTr::tr("é um link simbólico; nada é gravado através de um link"));
        }
        if (!S_ISDIR(st.st_mode)) fail(path, systemReason(ENOTDIR));
        return;
    }
    if (!QDir().mkpath(path)) {
        throw Error(QStringLiteral("Não foi possível criar a pasta %1").arg(path));
    }
}

}  // namespace orvex::frame
