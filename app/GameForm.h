// The main window: owns the game, turns window events into game calls, and holds the menus,
// the option switches and the settings file.
#pragma once

#include "app/GameTimer.h"
#include "platform/ImageList.h"
#include "platform/Types.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class TPlayField;

extern const QString TitleText;
extern const QString TipsText;
extern const QString AboutText;
extern const QString SettingsSection;
extern const QString SettingsKey;
// The executable's folder followed by the help page's and the settings file's names.
QString HelpFileName();
QString SettingsFileName();

class TGameForm : public QMainWindow, public TObject {
public:
    // Builds and wires the game: the singletons, the pacing thread (started last), the
    // settings and the title scene.
    explicit TGameForm(QWidget* parent = nullptr);
    // Enters the closing mode, saves the settings, stops the pacing thread, then frees the
    // sound, the screen and the game system.
    ~TGameForm() override;

    // Event handlers.
    void ApplicationDeactivate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormMouseDown(TObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
    void FormMouseUp(TObject* Sender, Qt::MouseButton Button, int32_t X, int32_t Y);
    void FormKeyDown(TObject* Sender, uint16_t Key);
    void MenuItemClick(QObject* Sender);
    void PopupMenu1Popup(TObject* Sender);
    void GameSystemModeChange(TObject* Sender);
    void GameTimerTimer(TObject* Sender);
    // The user moves through a menu: the stand-in for the menu-selection message.
    void WMMenuSelect();

    // Ends a running game as game over; nothing in any other mode.
    void AbortGame();
    void UpdateMenuChecks();
    static int32_t Clamp(int32_t value, int32_t low, int32_t high);

    int32_t Speed() const { return FSpeed; }
    void SetSpeed(int32_t value) { FSpeed = value; }
    bool SenseMouseUp() const { return FSenseMouseUp; }
    void SetSenseMouseUp(bool value) { FSenseMouseUp = value; }
    bool RestorePosition() const { return FRestorePosition; }
    void SetRestorePosition(bool value) { FRestorePosition = value; }

    // Menu commands.
    void NewGame();
    void ClearHighScore();
    void EditOption(int code);
    void ShowInfo(int code);

    // Settings file.
    void LoadSettings();
    void SaveSettings();
    void ApplyDefaults();

    // Components.
    TImageList ImageList1{32, 32};
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Game_MenuItem = nullptr;
    QAction* New_MenuItem = nullptr;
    QAction* Status_MenuItem = nullptr;
    QAction* Clear_MenuItem = nullptr;
    QMenu* Options_MenuItem = nullptr;
    QAction* ForkCount_MenuItem = nullptr;
    QAction* DishCount_MenuItem = nullptr;
    QAction* Speed_MenuItem = nullptr;
    QAction* SenseMouseUp_MenuItem = nullptr;
    QAction* RestorePosition_MenuItem = nullptr;
    QAction* PlaySound_MenuItem = nullptr;
    QAction* Default_MenuItem = nullptr;
    QAction* Exit_MenuItem = nullptr;
    QMenu* Help1_MenuItem = nullptr;
    QAction* Help2_MenuItem = nullptr;
    QAction* Tips_MenuItem = nullptr;
    QAction* About_MenuItem = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* NewP_MenuItem = nullptr;
    QAction* StatusP_MenuItem = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    TPlayField* PlayField = nullptr;
    // The context menu a right click shows; null while a game runs.
    QMenu* PopupMenu = nullptr;

    // Where the pacing reads the time, in unsigned 32-bit ms; a steady clock unless replaced.
    std::function<uint32_t()> Clock;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    // Whether the pointer is on the play field right now.
    bool PointerOnField() const;

    int32_t FSpeed = 100;
    bool FSenseMouseUp = false;
    bool FRestorePosition = false;
    TStepPacer FPacer;
    // Moves the frame to a restored position once the window manager has framed the window.
    void PlaceFrame();
    // A restored frame position still to be applied, and the timer that waits for the frame.
    // Without a top edge the window keeps the one the system gives it.
    std::optional<int32_t> FPendingLeft;
    std::optional<int32_t> FPendingTop;
    QTimer FramePlacer;
    int FPlacerTicks = 0;
};

extern TGameForm* GameForm;
