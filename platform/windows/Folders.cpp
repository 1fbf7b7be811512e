// The folders of Windows.
#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

#include <windows.h>

QString UserConfigFolder() {
    // %LOCALAPPDATA%\<application name>: settings stay on this machine, not in a roaming profile.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool CanCreateFilesIn(const QString& folder) {
    // The attributes say nothing of the ACL (Program Files has none set, yet refuses a player):
    // a file created there, and gone again as it is closed, is the only answer that holds.
    const QString probe = QDir::toNativeSeparators(QDir(folder).filePath(
        QStringLiteral(".write-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const HANDLE file =
        ::CreateFileW(reinterpret_cast<LPCWSTR>(probe.utf16()), GENERIC_WRITE, 0, nullptr,
                      CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

bool MakeUserFolder(const QString& folder) { return QDir().mkpath(folder); }

// The files stay where they were written.
bool KeepUserFolder() { return true; }
