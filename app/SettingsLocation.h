// Where the settings file is read and written: beside the executable while that folder is
// writable (the portable case), otherwise in the player's own configuration folder.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QLockFile;
class TMemIniFile;

// The file read when the main window opens and the file written when it closes. They differ
// only while a per-user file is being started from a copy beside the executable.
struct TSettingsFiles {
    QString Load;
    QString Save;

    friend bool operator==(const TSettingsFiles&, const TSettingsFiles&) = default;
};

// The choice itself, from the facts it depends on. exeDir ends in '/'. A folder that can be
// written keeps everything beside the executable and never touches the per-user file. Otherwise
// the per-user file is read once it exists; until then the file beside the executable (an
// administrator's starting values, if there is one) is read, and the per-user file written.
TSettingsFiles ChooseSettingsFiles(const QString& exeDir, bool exeDirWritable,
                                   const QString& userFile, bool userFileExists);

// Settings.ini in this program's folder of the per-user configuration location
// ($XDG_CONFIG_HOME/<application name>/, else ~/.config/<application name>/).
QString UserSettingsFileName();

// The choice for the running program, from the file system as it is now.
TSettingsFiles SettingsFiles();

// The ini to change and write back at exit, holding what the file to be replaced holds now; when
// a per-user file is started, the copy beside the executable is carried over (if it can be read)
// and the per-user folder is created, readable by the player alone. Nothing when the file to be
// replaced exists but cannot be read (it is left alone rather than replaced by one that lost its
// other sections) or the folder cannot be created.
std::optional<TMemIniFile> OpenSettingsForSaving(const TSettingsFiles& files);

// Holds the lock beside the file to be written while a copy of the game reads, merges and
// writes it, so that copies closing at the same moment take turns; a lock left by a copy that
// died is taken over. Creates the file's folder as OpenSettingsForSaving does. Null when no lock
// could be had within `timeoutMs` (a folder that cannot be written, a copy that hangs holding
// it): saving then goes ahead without it rather than losing the settings.
std::unique_ptr<QLockFile> LockSettingsFile(const TSettingsFiles& files, int timeoutMs);
