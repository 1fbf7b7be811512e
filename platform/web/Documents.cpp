// Opening a document in a web page: the page's own copy of the file, beside the page on the
// server, in a new tab. A browser that refuses the tab (a pop-up blocker) is a failure, and the
// game shows the document itself.
#include "platform/Documents.h"

#include "platform/Application.h"

#include <QObject>
#include <QTimer>

#include <emscripten.h>

namespace {

// The body is JavaScript.
// clang-format off
// The address is relative to the page. The new tab gets no hold on this one.
EM_JS(int, platterdash_open_tab, (const char* address), {
    try {
        var tab = window.open(UTF8ToString(address), "_blank");
        if (!tab) return 0;
        tab.opener = null;
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

void OpenDocument(const QString& path, QObject* context, std::function<void()> failed,
                  std::chrono::milliseconds) {
    // The program's folder in the page's memory stands for the page's folder on the server.
    const QString folder = TApplication::ExeDir();
    const bool opened = path.startsWith(folder) &&
                        platterdash_open_tab(path.mid(folder.size()).toUtf8().constData()) != 0;
    if (!opened) QTimer::singleShot(0, context, std::move(failed));
}
