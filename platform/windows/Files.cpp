// Reading small regular files on Windows: the path as wide characters (the ANSI code page cannot
// name every file), binary mode (text mode would turn CR LF into LF and stop at a Ctrl+Z).
#include "platform/Files.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>

bool ReadRegularFile(const QString& path, size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    const std::wstring name = path.toStdWString();
    const int fd = ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return false;
    struct _stat64 info {};
    bool ok = ::_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG &&
              info.st_size >= 0 && uint64_t(info.st_size) <= maxBytes;
    if (ok)
        ok = ReadWhole(
            size_t(info.st_size),
            [fd](uint8_t* to, size_t bytes) -> int64_t {
                return ::_read(fd, to, unsigned(std::min<size_t>(bytes, 1u << 30)));
            },
            out);
    ::_close(fd);
    return ok;
}

// The files lie beside the executable from the start.
void WhenFilesAtHand(const QStringList&, QObject*, std::function<void()> ready) {
    if (ready) ready();
}
