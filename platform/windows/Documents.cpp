// Opening a document on Windows: the shell (QDesktopServices calls ShellExecute), which knows at
// once whether a program took the file.
#include "platform/Documents.h"

#include <QDesktopServices>
#include <QMetaObject>
#include <QUrl>

void OpenDocument(const QString& path, QObject* context, std::function<void()> failed,
                  std::chrono::milliseconds) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMetaObject::invokeMethod(context, failed, Qt::QueuedConnection);
}
