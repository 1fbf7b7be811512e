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
    if (ok) {
        out.resize(size_t(info.st_size));
        size_t got = 0;
        // A file that shrinks while it is read keeps what was there; one that grows is cut at
        // the size it had when it was looked at.
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0) break;
            got += size_t(n);
        }
        out.resize(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}
