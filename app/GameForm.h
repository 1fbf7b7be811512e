// The main window: owns the running game, turns window events into game calls, and holds the
// menus, the option switches and the settings file.
#pragma once

#include "app/GameTimer.h"
#include "draw/ImageList.h"
#include "game/Game.h"
#include "game/StepPacer.h"
#include "settings/SettingsFile.h"

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class TFramePlacer;
class THelpViewer;
class TLanguageDialog;
class TPlayField;
class TValueDialog;

class TGameForm : public QMainWindow {
    Q_OBJECT

public:
    // Builds the game and wires it to the window, loads the settings from `settings`, enters
    // the title and, as its last act, starts the pacing. `sound` stands in for the real cues
    // (tests).
    explicit TGameForm(std::unique_ptr<TGameSound> sound = nullptr,
                       TSettingsFile settings = TSettingsFile());
    // Ends the session (EndSession) unless that is done; then the members go in the reverse
    // order of their declaration: the pacing thread, the game; the dialogs go with the window.
    ~TGameForm() override;

    // How the player learns that the settings could not be saved.
    enum TSaveFailure {
        sfBox,     // a box, and the caller waits until the player has read it
        sfOpenBox, // a box that opens once the caller has returned, and waits for no one
        sfLogOnly, // a line on standard error: the program is being ended and no one may see
    };

    // Enters the closing mode, saves the settings and stops the pacing, once: from the
    // destructor, or earlier when the system ends the program and the destructor may never run
    // (the end of a Windows session). The window stays until it is destroyed.
    void EndSession(TSaveFailure failure = sfBox);
    // The system asks whether the session may end (Windows: the query before a logoff or a
    // shutdown, which the player or another program may still cancel): the settings are saved
    // at once and the game goes on. Nothing may hold up the answer, so a failed save is told in
    // a box that opens after it: a cancelled shutdown leaves it before the player, who may then
    // free the disk and save again; a shutdown that goes on ends it with the program.
    void SaveForSessionEnd() { SaveSettings(sfOpenBox); }

    // The fixed texts the player reads; the tips and about boxes show the last two.
    static QString TitleText();
    static QString TipsText();
    static QString AboutText();
    // What the play field tells assistive technology about the screen it shows: how to go on
    // from the title or Ready, that a game runs, or the result with the score and high score.
    static QString FieldDescription();

    // Milliseconds per game step, read afresh at every pacing call.
    int32_t Speed() const { return speed; }
    void SetSpeed(int32_t value) {
        speed = value;
        timer.Wake();
    }
    // Whether a click counts when the left button comes up instead of when it goes down.
    bool SenseMouseUp() const { return senseMouseUp; }
    void SetSenseMouseUp(bool value) { senseMouseUp = value; }
    // Whether the saved position is applied at the next start.
    bool RestorePosition() const { return restorePosition; }
    void SetRestorePosition(bool value) { restorePosition = value; }

    // Ends a running game as game over; nothing in any other mode.
    void AbortGame();
    // The check marks of the three switches, from the switches.
    void UpdateMenuChecks();
    // The pacing call, on the main thread when a step falls due and at any input: a step when
    // one is due, and during a game the pointer check before it. Tells the pacing when the next
    // step falls due, and rests it once a still screen has been drawn.
    void GameTimerTimer();
    // Where the pacing reads the time, in unsigned 32-bit ms; a steady clock unless replaced.
    void SetClock(std::function<uint32_t()> source) { clock = std::move(source); }
    // What the pacing thread's passes run on, and the clock the moments named to it are read
    // from: the precise timer's thread on the steady clock unless replaced (tests, which give
    // SetClock the same time in ms).
    void SetPacingClock(std::unique_ptr<TPacingClock> source) { timer.SetClock(std::move(source)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the three options edited as a number in the value dialog.
    struct TNumberOption {
        const char* Caption; // the dialog's caption, translated when shown
        const char* Prompt;  // translated, then %1 and %2 replaced by the range's ends
        TValueRange Range;
        int32_t (*Get)(const TGameForm&);
        void (*Set)(TGameForm&, int32_t);
    };
    static const TNumberOption ForkCountOption, DishCountOption, SpeedOption;

    void CreateMenus();
    // A menu item that runs `command` after ending a running game, as every command does. The
    // caption is the untranslated text, marked with QT_TR_NOOP.
    QAction* AddCommand(QMenu* menu, const char* name, const char* caption,
                        void (TGameForm::*command)(), const QKeySequence& shortcut = {});
    // Gives a menu item or a menu's own action the translation of `caption`, now and at every
    // change of language.
    void SetCaption(QAction* action, const char* caption);
    // Every text of the window in the language now in force: the title, the menus, the play
    // field's accessible texts and the banner on the field.
    void RetranslateUi();

    // Event handlers.
    void FormMouseDown(QMouseEvent* event);
    void FormMouseUp(QMouseEvent* event);
    void ApplicationDeactivate();
    void GameSystemModeChange();
    // The play field's accessible name and description, for the current mode and language;
    // a changed text is sent to assistive technology.
    void UpdateFieldTexts();
    // Whether the pointer is on the play field right now.
    bool PointerOnField() const;
    // Whether any unit on the field will still draw.
    static bool AnyUnitAlive();

private Q_SLOTS:
    // The menu commands, one slot each; AddCommand connects an item to its slot.
    void NewGame();
    void ShowStatus();
    void ClearHighScore();
    void EditForkCount() { EditNumberOption(ForkCountOption); }
    void EditDishCount() { EditNumberOption(DishCountOption); }
    void EditSpeed() { EditNumberOption(SpeedOption); }
    void ToggleSenseMouseUp();
    void ToggleRestorePosition();
    void TogglePlaySound();
    void ConfirmDefaults();
    void Exit();
    void ShowHelp();
    void ShowTips();
    void ShowAbout();
    void ChooseLanguage();

private:
    // A number option in the value dialog, kept in its range.
    void EditNumberOption(const TNumberOption& option);
    // Hands the help page in the language in use to the desktop, once the player agreed.
    void OpenHelp();
    // The game's own viewer, for a page no program on the desktop took.
    void ShowHelpViewer();

    // The settings file.
    void LoadSettings();
    void SaveSettings(TSaveFailure failure = sfBox);
    void ApplyDefaults();
    // Every setting but the window position, and the menu check marks.
    void ApplySettings(const TSettingsValue& value);

    TImageList sprites;
    TGame game;
    TSettingsFile settings;
    TPlayField* playField = nullptr;
    // The dialogs, children of this window (so transient for it and gone with it), each built
    // when first wanted, not at start: the title screen need not carry their widgets.
    TValueDialog* valueDialog = nullptr;
    THelpViewer* helpViewer = nullptr;
    TLanguageDialog* languageDialog = nullptr;
    QMenu* gameMenu = nullptr;
    QMenu* optionsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* contextMenu = nullptr;
    QAction* senseMouseUpAction = nullptr;
    QAction* restorePositionAction = nullptr;
    QAction* playSoundAction = nullptr;
    // Each menu text with the source it is translated from.
    std::vector<std::pair<QAction*, const char*>> captions;

    // Until the settings are loaded, the defaults.
    int32_t speed = TSettingsValue().Speed;
    bool senseMouseUp = TSettingsValue().SenseMouseUp;
    bool restorePosition = TSettingsValue().RestorePosition;
    // The language the player chose in this session (Languages.h), written at exit; nothing when
    // the player made no choice, so the file keeps what it holds.
    std::optional<QString> chosenLanguage;
    std::function<uint32_t()> clock;
    TStepPacer pacer;
    bool sessionEnded = false;

    // Applies a restored frame position once the window manager has framed the window.
    TFramePlacer* framePlacer = nullptr;
    // The frame position the settings file held when the window opened, whether or not it was
    // restored: saved again where the window system cannot tell where the window is.
    std::optional<QPoint> loadedPosition;

    // Declared last so that it stops first: no pacing call may reach a freed member.
    TGameTimer timer;
};

// The help pages in the executable's folder for `language` ("" for English), best first: its
// own, then the English one.
QStringList HelpFileNames(const QString& language);
// The help page to show: the first of HelpFileNames(LanguageInUse()) that is there, else the
// English one.
QString HelpFileName();

// The frame position the settings file keeps for a window whose frame is `frame` now. Where the
// window system can tell where windows are (`positionKnown`), that is the frame's corner. Where
// it cannot (Wayland), the frame's corner is a placeholder: the position loaded from the file
// stays, or without one the frame centred on `screenArea` (the primary screen's available
// area), its corner kept on that area when the frame is larger.
QPoint SavedWindowPosition(bool positionKnown, const QRect& frame,
                           const std::optional<QPoint>& loaded, const QRect& screenArea);
