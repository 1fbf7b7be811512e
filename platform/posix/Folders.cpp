// The folders of POSIX systems.
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserConfigFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // A relative XDG_CONFIG_HOME is invalid and to be ignored: the file would land wherever the
    // game happened to be started.
    if (QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
        for (const QString& name :
             {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
            if (!name.isEmpty()) folder += u'/' + name;
    }
    return QDir::cleanPath(folder);
}

bool CanCreateFilesIn(const QString& folder) { return QFileInfo(folder).isWritable(); }

bool MakeUserFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) return true;
    // A file in its place, or the root of a file system that is missing.
    if (info.exists() || info.isRoot()) return false;
    if (!MakeUserFolder(info.path())) return false;
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(folder).isDir();
}

// The files stay where they were written.
bool KeepUserFolder() { return true; }
