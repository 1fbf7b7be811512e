// Files in a web page: they live in the page's memory, where nothing waits for a writer, so
// Qt's own file reading serves; only regular files of the size allowed. The page starts the
// program with the files of its first frame only and fetches any other one from its server when
// the program first asks for it (Platterdash.html: Module.platterdashBring).
#include "platform/Files.h"

#include "platform/Application.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <map>

#include <emscripten.h>

// In web/library.js, as every call into the browser.
extern "C" {
// Asks the page for the files at `paths` (relative to the page, one a line) and answers
// `request` once each has been written into memory or failed to come; never before this call
// has returned. A page without the fetcher (a program loaded through another page) has none.
void platterdash_bring_files(int request, const char* paths);
}

namespace {

// A call of WhenFilesAtHand whose files are on their way.
struct TWaiting {
    QPointer<QObject> Context;
    std::function<void()> Ready;
    QStringList Paths;
};

// By request number, from 1; the page answers each number once.
std::map<int, TWaiting>& Waiting() {
    static std::map<int, TWaiting> waiting;
    return waiting;
}

bool IsFontFile(const QString& path) {
    return path.endsWith(QLatin1String(".otf")) || path.endsWith(QLatin1String(".ttf"));
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void platterdash_files_brought(int request) {
    const auto found = Waiting().find(request);
    if (found == Waiting().end()) return;
    const TWaiting waiting = std::move(found->second);
    Waiting().erase(found);
    // Texts drawn from `ready` on find the faces that came; those of the start were added as the
    // application started (web/LanguageFonts.cpp). Two requests may have waited for one face.
    static QSet<QString> added;
    for (const QString& path : waiting.Paths)
        if (IsFontFile(path) && !added.contains(path) && QFileInfo(path).isFile()) {
            added.insert(path);
            QFontDatabase::addApplicationFont(path);
        }
    if (waiting.Context && waiting.Ready) waiting.Ready();
}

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

void WhenFilesAtHand(const QStringList& paths, QObject* context, std::function<void()> ready) {
    // Only files below the program's folder come from the page's server, at the same place
    // below the page.
    const QString folder = TApplication::ExeDir();
    QStringList missing;
    QStringList relative;
    for (const QString& path : paths)
        if (path.startsWith(folder) && !QFileInfo::exists(path)) {
            missing.append(path);
            relative.append(path.mid(folder.size()));
        }
    if (missing.isEmpty()) {
        if (ready) ready();
        return;
    }
    static int lastRequest = 0;
    const int request = ++lastRequest;
    Waiting()[request] = {context, std::move(ready), missing};
    platterdash_bring_files(request, relative.join(u'\n').toUtf8().constData());
}
