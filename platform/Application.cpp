// The application object.
#include "platform/Application.h"

#include <QCoreApplication>

namespace {
TApplication TheApplication;
}

TApplication* const Application = &TheApplication;

void TApplication::SetTitle(const QString& title) { FTitle = title; }

QString TApplication::ExeDir() {
    QString dir = QCoreApplication::applicationDirPath();
    // The check keeps a root folder "/" from becoming "//"; callers cut this prefix off paths by
    // its length.
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir;
}
