// Where the settings file is read and written.
#include "app/SettingsLocation.h"

#include "platform/Application.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QString FileTitle = QStringLiteral("Settings.ini");

// Creates the folder and any missing folder above it with access for the owner alone, as the
// XDG base directory rules ask of a program that creates them. True when the folder is there.
bool MakePrivateFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return true;
    // A file in its place, or the root of a file system that is missing.
    if (info.exists() || info.isRoot()) return false;
    if (!MakePrivateFolder(info.path())) return false;
    // Another copy of the game may have created it in the meantime.
    return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(path).isDir();
}

} // namespace

TSettingsFiles ChooseSettingsFiles(const QString& exeDir, bool exeDirWritable,
                                   const QString& userFile, bool userFileExists) {
    const QString beside = exeDir + FileTitle;
    if (exeDirWritable) return {beside, beside};
    return {userFileExists ? userFile : beside, userFile};
}

QString UserSettingsFileName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // A relative XDG_CONFIG_HOME is invalid and to be ignored: the file would land wherever the
    // game happened to be started.
    if (QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
        for (const QString& name :
             {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
            if (!name.isEmpty()) folder += u'/' + name;
    }
    return QDir::cleanPath(folder + u'/' + FileTitle);
}

TSettingsFiles SettingsFiles() {
    const QString exeDir = TApplication::ExeDir();
    const QString userFile = UserSettingsFileName();
    return ChooseSettingsFiles(exeDir, QFileInfo(exeDir).isWritable(), userFile,
                               QFileInfo::exists(userFile));
}

std::optional<TMemIniFile> OpenSettingsForSaving(const TSettingsFiles& files) {
    TMemIniFile ini(files.Save);
    if (files.Load == files.Save) {
        if (!ini.Load()) return std::nullopt;
    } else {
        // Starting the per-user file: a copy beside the executable that cannot be read only
        // means starting from nothing, since that copy is not replaced.
        TMemIniFile seed(files.Load);
        if (seed.Load()) ini.SetText(seed.Text());
    }
    if (!MakePrivateFolder(QFileInfo(files.Save).path())) return std::nullopt;
    return ini;
}

std::unique_ptr<QLockFile> LockSettingsFile(const TSettingsFiles& files, int timeoutMs) {
    if (!MakePrivateFolder(QFileInfo(files.Save).path())) return nullptr;
    auto lock = std::make_unique<QLockFile>(files.Save + QStringLiteral(".lock"));
    if (!lock->tryLock(timeoutMs)) return nullptr;
    return lock;
}
