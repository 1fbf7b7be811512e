// The settings file, Settings.ini: where it is, the lock that lets copies of the game take turns
// with it, reading it, and writing it back with what another copy saved meanwhile kept. Nothing
// else in the program opens it; the window asks this module for what the file held and hands it
// what to keep.
//
// The file sits beside the executable while that folder can be written (the portable case),
// otherwise in the player's own configuration folder, started from the copy beside the
// executable (an administrator's starting values) until it exists.
#pragma once

#include "settings/SettingsValue.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QLockFile;
class TMemIniFile;

// What the file held when it was read.
struct TStoredSettings {
    // The Values entry as far as it read, each item clamped to what loads (SettingsValue.h);
    // the defaults from the first item that did not read.
    TSettingsValue Values;
    // Whether the whole entry read; otherwise the defaults stand for every option.
    bool ValuesLoaded = false;
    // The window position items (left, top) as the entry holds them, whether or not Restore
    // Position is on; none unless both read.
    std::optional<std::pair<int32_t, int32_t>> Position;
    // The [Settings] Language key: "" (or none) for the desktop's language, "en", or a code.
    QString Language;
};

class TSettingsFile {
public:
    // The running program's file.
    TSettingsFile();
    // The file of a program whose executable is in `exeDir` (ending in '/'), with `userFile` as
    // its per-user place.
    TSettingsFile(QString exeDir, QString userFile);

    // Reads the file the first time, holding the lock while it does, and keeps what it read;
    // later calls give that again. A missing, unreadable or broken file reads as the defaults.
    const TStoredSettings& Load();

    // Writes `values`, and `language` unless it is none (the file then keeps what it holds),
    // into the file, replacing it only once the new one is complete. Where to write and what to
    // start from are chosen while this copy holds the lock, so two copies closing at once never
    // both start from the same old file. The high score is merged with one another copy saved
    // since Load (MergedHighScore). False when the file could not be written.
    bool Save(TSettingsValue values, const std::optional<QString>& language);

    // The file Save writes, for telling the player where saving failed.
    QString FileName() const;

    // How long Load and Save wait for another copy holding the lock, ms, before they go ahead
    // without it. Reading or saving takes that copy a few ms, so only one that hangs holding the
    // lock makes this one wait so long.
    int LockWaitMs = 5000;

private:
    QString exeDir;
    QString userFile;
    std::optional<TStoredSettings> stored;
    // The high score the file held at the last load or save, none when it held no value that
    // loads: saving tells another copy's new high score from this one's by it.
    std::optional<int32_t> knownHighScore;
};

// The pieces of the choice, each a rule of its own.

// The file read and the file written. They differ only while a per-user file is being started
// from a copy beside the executable.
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

// Settings.ini in this program's per-user configuration folder (platform/Folders.h).
QString UserSettingsFileName();

// The ini to change and write back, holding what the file to be replaced holds now; when a
// per-user file is started, the copy beside the executable is carried over (if it can be read)
// and the per-user folder is created, readable by the player alone. Nothing when the file to be
// replaced exists but cannot be read (it is left alone rather than replaced by one that lost its
// other sections) or the folder cannot be created.
std::optional<TMemIniFile> OpenSettingsForSaving(const TSettingsFiles& files);
