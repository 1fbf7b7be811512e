// Reading small regular files over POSIX calls: QFile would wait on a FIFO for a writer.
#include "platform/Files.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadRegularFile(const QString& path, size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              uint64_t(info.st_size) <= maxBytes;
    if (ok)
        ok = ReadWhole(
            size_t(info.st_size),
            [fd](uint8_t* to, size_t bytes) -> int64_t {
                ssize_t n;
                do n = ::read(fd, to, bytes);
                while (n < 0 && errno == EINTR);
                return n;
            },
            out);
    ::close(fd);
    return ok;
}

// The files lie beside the executable from the start.
void WhenFilesAtHand(const QStringList&, QObject*, std::function<void()> ready) {
    if (ready) ready();
}
