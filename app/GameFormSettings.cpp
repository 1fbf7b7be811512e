// The main window's settings file: Settings.ini beside the executable or in the player's own
// configuration folder (SettingsLocation.h), one comma-separated value of ten items under
// [Settings] Values.
#include "app/GameForm.h"

#include "app/Languages.h"
#include "app/MessageBox.h"
#include "app/SettingsLocation.h"
#include "app/SettingsValue.h"
#include "platform/Application.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QLockFile>
#include <QScreen>
#include <algorithm>

namespace {

// Counts above this are pulled down to it when loaded: a fork or dish count of millions from
// a damaged file would hang every game start, and the file would never be saved again to mend
// it. The menus keep counts far below it. A speed above the dialog's range is pulled down to
// its top: at a step every few weeks no banner would ever be drawn. Low values load as they
// stand; the pacing treats a negative speed as 0.
constexpr int32_t MaxLoadedCount = 1000;

// How long a closing copy waits for another copy that is saving into the same file, ms; saving
// takes a few ms, so only a copy that hangs holding the lock makes this one wait so long.
constexpr int SettingsLockTimeoutMs = 5000;

// The high score the value in `ini` holds, none where it holds no value that loads.
std::optional<int32_t> HighScoreIn(const TMemIniFile& ini) {
    TSettingsValue value;
    if (!ReadSettingsValue(ReadSettingsEntry(ini), value)) return std::nullopt;
    return value.HighScore;
}

// Whether any part of `window` lies on some screen.
bool OnSomeScreen(const QRect& window) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(window)) return true;
    return false;
}

// Wayland lets no program place its windows: there restoring a position does nothing.
bool CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

QPoint SavedWindowPosition(bool positionKnown, const QRect& frame,
                           const std::optional<QPoint>& loaded, const QRect& screenArea) {
    if (positionKnown) return frame.topLeft();
    if (loaded) return *loaded;
    // Centred rather than in a corner: that is where a window the system never placed belongs,
    // and it keeps clear of panels along any edge. The corner stays on the area so that the
    // title bar can always be reached.
    return {
        std::max(screenArea.left(), screenArea.left() + (screenArea.width() - frame.width()) / 2),
        std::max(screenArea.top(), screenArea.top() + (screenArea.height() - frame.height()) / 2)};
}

void TGameForm::ApplySettings(const TSettingsValue& value) {
    SetSpeed(std::min(value.Speed, SpeedRange.High));
    SetSenseMouseUp(value.SenseMouseUp);
    SetRestorePosition(value.RestorePosition);
    GameSystem->HighScore = value.HighScore;
    GameSystem->Options.ForkCount = std::min(value.ForkCount, MaxLoadedCount);
    GameSystem->Options.DishCount = std::min(value.DishCount, MaxLoadedCount);
    GameSound->Enabled = value.PlaySound;
    UpdateMenuChecks();
}

void TGameForm::ApplyDefaults() { ApplySettings(TSettingsValue()); }

void TGameForm::LoadSettings() {
    TSettingsValue value;
    bool loaded = false;
    try {
        TMemIniFile ini(SettingsFiles().Load);
        const std::string text = ini.Load() ? ReadSettingsEntry(ini) : std::string();
        loaded = ReadSettingsValue(text, value);
        if (loaded)
            if (const auto position = ReadSettingsPosition(text))
                loadedPosition = QPoint(position->first, position->second);
    } catch (...) {
        loaded = false;
    }

    // The items apply in order, so a failure at the top edge has already moved the window to
    // the loaded left edge before the defaults replace everything else; the top edge then stays
    // where the system puts the window.
    if (value.RestorePosition && value.Left && CanPlaceWindows()) {
        // The window's real size: until the layout has run, Qt still holds a default one.
        layout()->activate();
        // A position that would leave the window wholly off every screen (another monitor, now
        // gone) is dropped: the window opens where the system puts it. Without a top edge only
        // the left edge is looked at.
        const QRect window =
            value.Top ? QRect(QPoint(*value.Left, *value.Top), size())
                      : QRect(*value.Left, -QWIDGETSIZE_MAX / 2, width(), QWIDGETSIZE_MAX);
        if (OnSomeScreen(window)) {
            // The saved position is the frame's corner, as x() and y() give it once the window
            // is shown. Before that the frame is unknown and the window system puts the client
            // area there: PlaceFrame moves the frame to it once the frame is known.
            if (value.Top) move(window.topLeft());
            pendingLeft = value.Left;
            pendingTop = value.Top;
        }
    }
    ApplySettings(loaded ? value : TSettingsValue());
    loadedHighScore = loaded ? std::optional(value.HighScore) : std::nullopt;
}

void TGameForm::SaveSettings() {
    const TSettingsFiles files = SettingsFiles();
    bool saved = false;
    try {
        // Another copy of the game may be saving into the same file at this moment: the file is
        // read, merged and written while this copy alone holds the lock.
        const std::unique_ptr<QLockFile> lock = LockSettingsFile(files, SettingsLockTimeoutMs);
        TSettingsValue value;
        value.Speed = Speed();
        value.SenseMouseUp = SenseMouseUp();
        value.RestorePosition = RestorePosition();
        value.ForkCount = GameSystem->Options.ForkCount;
        value.DishCount = GameSystem->Options.DishCount;
        value.PlaySound = GameSound->Enabled;
        // The position is saved whether it is restored or not.
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QPoint position =
            SavedWindowPosition(CanPlaceWindows(), frameGeometry(), loadedPosition,
                                primary ? primary->availableGeometry() : QRect());
        value.Left = position.x();
        value.Top = position.y();
        if (std::optional<TMemIniFile> ini = OpenSettingsForSaving(files)) {
            // The options and the position are this copy's; a high score that another copy
            // saved meanwhile is kept.
            value.HighScore =
                MergedHighScore(GameSystem->HighScore, loadedHighScore, HighScoreIn(*ini));
            WriteSettingsEntry(*ini, value);
            if (chosenLanguage) WriteLanguageEntry(*ini, *chosenLanguage);
            saved = ini->Save();
            if (saved) loadedHighScore = value.HighScore;
        }
    } catch (...) {
    }
    // The player would otherwise find the options and the high score gone at the next start.
    if (!saved)
        MessageBox(tr("Your options and high score could not be saved to\n%1\n\nCheck that its "
                      "folder can be written to and that the disk is not full.")
                       .arg(QDir::toNativeSeparators(files.Save)),
                   Application->Title(), MB_OK | MB_ICONWARNING);
}
