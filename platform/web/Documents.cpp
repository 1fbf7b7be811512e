// Opening a document in a web page: the page's own copy of the file, beside the page on the
// server, in a new tab. A browser that refuses the tab (a pop-up blocker) is a failure, and the
// game shows the document itself.
#include "platform/Documents.h"

#include "platform/Application.h"

#include <QObject>
#include <QTimer>

// In web/library.js, as every call into the browser.
extern "C" {
// Opens the address, relative to the page, in a new tab that gets no hold on this one; 0 when
// the browser refused.
int platterdash_open_tab(const char* address);
}

void OpenDocument(const QString& path, QObject* context, std::function<void()> failed,
                  std::chrono::milliseconds) {
    // The program's folder in the page's memory stands for the page's folder on the server.
    const QString folder = TApplication::ExeDir();
    const bool opened = path.startsWith(folder) &&
                        platterdash_open_tab(path.mid(folder.size()).toUtf8().constData()) != 0;
    if (!opened) QTimer::singleShot(0, context, std::move(failed));
}
