// The settings file.
#include "settings/SettingsFile.h"

#include "platform/Application.h"
#include "platform/Folders.h"
#include "settings/format/IniFile.h"

#include <QFileInfo>
#include <QLockFile>
#include <algorithm>

namespace {

const QString FileTitle = QStringLiteral("Settings.ini");
constexpr std::string_view LanguageKey = "Language";

// Holds the lock beside `file` while a copy of the game reads or writes it; a lock left by a
// copy that died is taken over. Null when the folder is not there or no lock could be had
// within `timeoutMs` (a folder that cannot be written, a copy that hangs holding it): reading
// and saving then go ahead without it rather than losing the settings.
std::unique_ptr<QLockFile> LockBeside(const QString& file, int timeoutMs) {
    if (!QFileInfo(QFileInfo(file).path()).isDir()) return nullptr;
    auto lock = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
    if (!lock->tryLock(timeoutMs)) return nullptr;
    return lock;
}

// The high score the value in `ini` holds, none where it holds no value that loads.
std::optional<int32_t> HighScoreIn(const TMemIniFile& ini) {
    TSettingsValue value;
    if (!ReadSettingsValue(ReadSettingsEntry(ini), value)) return std::nullopt;
    return value.HighScore;
}

} // namespace

TSettingsFiles ChooseSettingsFiles(const QString& exeDir, bool exeDirWritable,
                                   const QString& userFile, bool userFileExists) {
    const QString beside = exeDir + FileTitle;
    if (exeDirWritable) return {beside, beside};
    return {userFileExists ? userFile : beside, userFile};
}

QString UserSettingsFileName() { return UserConfigFolder() + u'/' + FileTitle; }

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
    if (!MakeUserFolder(QFileInfo(files.Save).path())) return std::nullopt;
    return ini;
}

TSettingsFile::TSettingsFile() : TSettingsFile(TApplication::ExeDir(), UserSettingsFileName()) {}

TSettingsFile::TSettingsFile(QString exeDir, QString userFile)
    : exeDir(std::move(exeDir)), userFile(std::move(userFile)) {}

QString TSettingsFile::FileName() const {
    return CanCreateFilesIn(exeDir) ? exeDir + FileTitle : userFile;
}

const TStoredSettings& TSettingsFile::Load() {
    if (stored) return *stored;
    stored.emplace();
    try {
        const QString target = FileName();
        const std::unique_ptr<QLockFile> lock = LockBeside(target, LockWaitMs);
        const TSettingsFiles files =
            ChooseSettingsFiles(exeDir, target != userFile, userFile, QFileInfo::exists(userFile));
        TMemIniFile ini(files.Load);
        if (ini.Load()) {
            const std::string text = ReadSettingsEntry(ini);
            stored->ValuesLoaded = ReadSettingsValue(text, stored->Values);
            if (stored->ValuesLoaded) stored->Position = ReadSettingsPosition(text);
            stored->Language = QString::fromStdString(
                ini.ReadString(SettingsSection, LanguageKey, std::string_view()));
        }
    } catch (...) {
        stored.emplace();
    }
    TSettingsValue& values = stored->Values;
    values.Speed = std::min(values.Speed, SpeedRange.High);
    values.ForkCount = std::min(values.ForkCount, MaxLoadedCount);
    values.DishCount = std::min(values.DishCount, MaxLoadedCount);
    knownHighScore = stored->ValuesLoaded ? std::optional(stored->Values.HighScore) : std::nullopt;
    return *stored;
}

bool TSettingsFile::Save(TSettingsValue values, const std::optional<QString>& language) {
    try {
        const QString target = FileName();
        if (target == userFile && !MakeUserFolder(QFileInfo(userFile).path())) return false;
        // Another copy of the game may be saving into the same file at this moment: which file
        // to start from is chosen, and it is read, merged and written, while this copy alone
        // holds the lock.
        const std::unique_ptr<QLockFile> lock = LockBeside(target, LockWaitMs);
        const TSettingsFiles files =
            ChooseSettingsFiles(exeDir, target != userFile, userFile, QFileInfo::exists(userFile));
        std::optional<TMemIniFile> ini = OpenSettingsForSaving(files);
        if (!ini) return false;
        // The options and the position are this copy's; a high score that another copy saved
        // meanwhile is kept.
        values.HighScore = MergedHighScore(values.HighScore, knownHighScore, HighScoreIn(*ini));
        WriteSettingsEntry(*ini, values);
        if (language) ini->WriteString(SettingsSection, LanguageKey, language->toStdString());
        if (!ini->Save()) return false;
        knownHighScore = values.HighScore;
        // In a web page the file is kept only once it is in the browser's storage.
        return target != userFile || KeepUserFolder();
    } catch (...) {
        return false;
    }
}
