// Reading small files in a web page: the files live in the page's memory, where nothing waits
// for a writer, so Qt's own file reading serves; only regular files of the size allowed.
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>

bool ReadRegularFile(const QString& path, size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 0 || uint64_t(info.size()) > maxBytes) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return ReadWhole(
        size_t(info.size()),
        [&file](uint8_t* to, size_t bytes) -> int64_t {
            return file.read(reinterpret_cast<char*>(to), qint64(bytes));
        },
        out);
}
