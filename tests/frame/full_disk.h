#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace orvex::test {

// A small tmpfs (64 KiB unless told) on a temporary folder: a disk that fills up after a few
// writes. Mounting needs root (CAP_SYS_ADMIN); elsewhere mounted() is false and the test skips.
class FullDisk {
public:
    explicit FullDisk(const char* size = "64k") {
        const QByteArray options = QByteArray("mode=0755,size=") + size;
        mounted_ =
            dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                                      MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace orvex::test
