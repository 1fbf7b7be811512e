// The application object.
#include "platform/Application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {
TApplication TheApplication;
}

TApplication* const Application = &TheApplication;

void TApplication::SetTitle(const QString& title) {
    FTitle = title;
    if (qGuiApp) QGuiApplication::setApplicationDisplayName(title);
}

QString TApplication::ExeDir() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}
