// The main window's settings file: Settings.ini beside the executable, one comma-separated
// value of ten items under [Settings] Values.
#include "app/GameForm.h"

#include "game/GameSystem.h"
#include "platform/CommaText.h"
#include "platform/Convert.h"
#include "platform/IniFile.h"
#include "view/GameSound.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace {

// Counts above this are pulled down to it when loaded: a fork or dish count of millions from
// a damaged file would hang every game start, and the file would never be saved again to mend
// it. The menus keep counts far below it.
constexpr int32_t MaxLoadedCount = 1000;

struct TSettingsItems {
    std::vector<std::string> Items;

    const std::string& At(size_t index) const {
        if (index >= Items.size()) throw std::runtime_error("settings value too short");
        return Items[index];
    }
    int32_t Integer(size_t index) const {
        int32_t value = 0;
        if (!TryStrToInt(At(index), value)) throw std::runtime_error("bad integer");
        return value;
    }
    bool Boolean(size_t index) const {
        bool value = false;
        if (!TryStrToBool(At(index), value)) throw std::runtime_error("bad boolean");
        return value;
    }
};

bool OnSomeScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(frame)) return true;
    return false;
}

} // namespace

void TGameForm::LoadSettings() {
    const QPoint systemPosition = pos();
    bool moved = false;
    try {
        TMemIniFile ini(SettingsFileName());
        if (!ini.Load()) throw std::runtime_error("settings file unreadable");
        TSettingsItems value{SplitCommaText(ini.ReadString(
            SettingsSection.toStdString(), SettingsKey.toStdString(), std::string_view()))};
        SetSpeed(value.Integer(0));
        SetSenseMouseUp(value.Boolean(1));
        SetRestorePosition(value.Boolean(2));
        GameSystem->HighScore = value.Integer(3);
        const int32_t forkCount = value.Integer(4);
        const int32_t dishCount = value.Integer(5);
        GameSystem->Options.ForkCount = std::min(forkCount, MaxLoadedCount);
        GameSystem->Options.DishCount = std::min(dishCount, MaxLoadedCount);
        GameSound->Enabled = value.Boolean(6);
        // Wayland lets no program place its windows: there restoring does nothing.
        if (RestorePosition() &&
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            const int32_t left = value.Integer(7);
            move(left, y());
            moved = true;
            const int32_t top = value.Integer(8);
            move(x(), top);
        }
        UpdateMenuChecks();
    } catch (...) {
        ApplyDefaults();
    }
    // A position that would leave the window wholly off every screen (another monitor, now
    // gone) is dropped: the window opens where the system puts it.
    if (moved && !OnSomeScreen(QRect(pos(), size()))) {
        move(systemPosition);
        setAttribute(Qt::WA_Moved, false);
    }
}

void TGameForm::SaveSettings() {
    try {
        const std::vector<std::string> items = {
            IntToStr(Speed()),
            BoolToStr(SenseMouseUp()),
            BoolToStr(RestorePosition()),
            IntToStr(GameSystem->HighScore),
            IntToStr(GameSystem->Options.ForkCount),
            IntToStr(GameSystem->Options.DishCount),
            BoolToStr(GameSound->Enabled),
            IntToStr(x()),
            IntToStr(y()),
            std::string(),
        };
        TMemIniFile ini(SettingsFileName());
        // A file that cannot be read is left alone rather than replaced by one that lost its
        // other sections.
        if (!ini.Load()) return;
        ini.WriteString(SettingsSection.toStdString(), SettingsKey.toStdString(),
                        JoinCommaText(items));
        ini.Save();
    } catch (...) {
    }
}

void TGameForm::ApplyDefaults() {
    SetSpeed(100);
    SetSenseMouseUp(false);
    SetRestorePosition(true);
    GameSystem->HighScore = 0;
    const TGameOptions defaults;
    GameSystem->Options.ForkCount = defaults.ForkCount;
    GameSystem->Options.DishCount = defaults.DishCount;
    GameSound->Enabled = true;
    UpdateMenuChecks();
}
