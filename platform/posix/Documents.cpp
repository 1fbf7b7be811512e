// Opening a document on the free desktops: xdg-open, whose exit code says whether a program took
// the file. (QDesktopServices answers true as soon as xdg-open has started, before it has found a
// program for the file.)
#include "platform/Documents.h"

#include <QElapsedTimer>
#include <QProcess>

void OpenDocument(const QString& path, QObject* context, std::function<void()> failed,
                  std::chrono::milliseconds shownAfter) {
    // It runs in the background: with some programs it waits until the page is closed again.
    auto* launcher = new QProcess;
    launcher->setProgram(QStringLiteral("xdg-open"));
    launcher->setArguments({path});
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer running;
    running.start();
    QObject::connect(launcher, &QProcess::finished, context,
                     [failed, running, shownAfter](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) &&
                             !running.hasExpired(shownAfter.count()))
                             failed();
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
}
