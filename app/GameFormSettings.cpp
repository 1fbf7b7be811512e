// The main window's settings: what the settings file (settings/SettingsFile.h) held, applied to
// the game and the window, and what they are now, handed back to it at the end.
#include "app/GameForm.h"

#include "app/FramePlacer.h"
#include "app/MessageBox.h"
#include "platform/Application.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLayout>
#include <QMetaObject>
#include <QScreen>
#include <algorithm>

namespace {

// The available area (the screen less its panels) of the screen holding the most of `window`;
// null when no screen holds any of it.
QRect AreaOfScreenUnder(const QRect& window) {
    QRect area;
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(window);
        const qint64 shared = qint64(common.width()) * common.height();
        if (shared > most) {
            most = shared;
            area = screen->availableGeometry();
        }
    }
    return area;
}

// Wayland lets no program place its windows: there restoring a position does nothing. In a web
// page the game stands where the page puts it, in the middle of a browser's window whose size
// changes from one visit (or device) to the next: a position saved there means nothing.
bool CanPlaceWindows() {
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith(QLatin1String("wayland")) && platform != QLatin1String("wasm");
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
    SetSpeed(value.Speed);
    SetSenseMouseUp(value.SenseMouseUp);
    SetRestorePosition(value.RestorePosition);
    GameSystem->HighScore = value.HighScore;
    GameSystem->Options.ForkCount = value.ForkCount;
    GameSystem->Options.DishCount = value.DishCount;
    GameSound->Enabled = value.PlaySound;
    UpdateMenuChecks();
}

void TGameForm::ApplyDefaults() { ApplySettings(TSettingsValue()); }

void TGameForm::LoadSettings() {
    const TStoredSettings& stored = settings.Load();
    const TSettingsValue& value = stored.Values;
    if (stored.Position) loadedPosition = QPoint(stored.Position->first, stored.Position->second);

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
        const QRect area = AreaOfScreenUnder(window);
        if (!area.isNull()) {
            // The saved position is the frame's corner, as x() and y() give it once the window
            // is shown. Before that the frame is unknown and the window system puts the client
            // area there: the frame placer moves the frame to it once the frame is known. A
            // window partly off its screen (a corner saved on a larger screen, or at a smaller
            // scale) is drawn back onto its available area, whole: the client area now, the
            // frame with its title bar once the placer knows it.
            if (value.Top) move(KeepOnArea(window, area));
            framePlacer->Plan(*value.Left, value.Top, area);
        }
    }
    ApplySettings(stored.ValuesLoaded ? value : TSettingsValue());
}

void TGameForm::SaveSettings(TSaveFailure failure) {
    TSettingsValue value;
    value.Speed = Speed();
    value.SenseMouseUp = SenseMouseUp();
    value.RestorePosition = RestorePosition();
    value.HighScore = GameSystem->HighScore;
    value.ForkCount = GameSystem->Options.ForkCount;
    value.DishCount = GameSystem->Options.DishCount;
    value.PlaySound = GameSound->Enabled;
    // The position is saved whether it is restored or not.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint position = SavedWindowPosition(CanPlaceWindows(), frameGeometry(), loadedPosition,
                                                primary ? primary->availableGeometry() : QRect());
    value.Left = position.x();
    value.Top = position.y();
    if (settings.Save(value, chosenLanguage)) return;
    // The player would otherwise find the options and the high score gone at the next start.
    const QString text =
        tr("Your options and high score could not be saved to\n%1\n\nCheck that its "
           "folder can be written to and that the disk is not full.")
            .arg(QDir::toNativeSeparators(settings.FileName()));
    constexpr int flags = TMessageBox::mbOk | TMessageBox::mbIconWarning;
    switch (failure) {
    case sfBox: {
        // The end of the program: the application's loop has returned, and this one serves the
        // box until the player has read it. (A web page's loop never returns, and its window is
        // never destroyed: it never comes here.)
        QEventLoop reading;
        TMessageBox::Show(text, Application->Title(), flags,
                          [&reading](TMessageBox::TResult) { reading.quit(); });
        reading.exec();
        break;
    }
    case sfOpenBox:
        // Queued: the caller (the answer to the system) returns first.
        QMetaObject::invokeMethod(
            this, [this, text] { TMessageBox::Open(text, Application->Title(), flags, this); },
            Qt::QueuedConnection);
        break;
    case sfLogOnly: qWarning("%s", qPrintable(text)); break;
    }
}
