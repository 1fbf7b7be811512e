// Opening a document: xdg-open on the free desktops, the desktop services elsewhere.
#include "platform/Documents.h"

#include <QDesktopServices>
#include <QMetaObject>
#include <QProcess>
#include <QUrl>

void OpenDocument(const QString& path, QObject* context, std::function<void()> failed) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // QDesktopServices answers true as soon as xdg-open has started, before it has found a
    // program for the file; xdg-open's exit code tells. It runs in the background: with some
    // programs it waits until the page is closed again.
    auto* launcher = new QProcess;
    launcher->setProgram(QStringLiteral("xdg-open"));
    launcher->setArguments({path});
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(launcher, &QProcess::finished, context,
                     [failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0) failed();
                     });
    QObject::connect(launcher, &QProcess::errorOccurred, context,
                     [failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) failed();
                     });
    // The launcher has no parent and outlives the window if need be: deleting a running
    // QProcess kills it, and a launcher still running is showing the page.
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    QObject::connect(launcher, &QProcess::errorOccurred, launcher,
                     [launcher](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) launcher->deleteLater();
                     });
    launcher->start();
#else
    // Elsewhere the desktop services know at once whether a program took the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMetaObject::invokeMethod(context, failed, Qt::QueuedConnection);
#endif
}
