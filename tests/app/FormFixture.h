// The main window under test: built and torn down as the program does it, with a clock that
// stands still, recorded sound, input sent through the window system, and a script that answers
// the modal boxes and dialogs a command opens.
#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TGameForm;
class TPlayField;

// The window under test, built by OpenForm.
extern TGameForm* GameForm;
// Its menus, items and play field, by the object names the window gives them.
QAction* Action(const char* name);
QMenu* Menu(const char* name);
TPlayField* Field();

// A named part of the value dialog.
template <class T> T* DialogPart(QWidget* dialog, const char* name) {
    T* part = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(part, nullptr) << "no " << name << " in the dialog";
    return part;
}

// What of the value dialog does not show whole, one line each: a prompt whose wrapped lines
// need more room than its label has, a button label wider than the button's inside, a part
// that reaches outside the form or overlaps another. Empty when everything shows.
std::vector<std::string> ClippedParts(QWidget* dialog);

// A language in force while it lives (the build's translations), English again afterwards.
class TLanguageInForce {
public:
    explicit TLanguageInForce(const QString& code);
    ~TLanguageInForce();
    bool Loaded = false; // the game's translation loaded
};

// The settings file and help page of the test program's own folder.
QString SettingsPath();
// The file's bytes, or nothing when it does not exist (or is no file).
std::optional<QByteArray> ReadSettings();
void WriteSettings(const QByteArray& bytes);
// Removes Settings.ini, whether a file or a folder a test put in its place.
void RemoveSettings();

// What a modal window showed when the script answered it.
struct TShownModal {
    bool IsDialog = false; // the value dialog; otherwise a message box
    QString Title;
    QString Text;  // the box's text, or the dialog's prompt
    QString Value; // the dialog's edit box as it opened
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// Answers the modal windows that open while it lives, one answer each, in order. A modal window
// with no answer left is cancelled and fails the test, so nothing ever hangs.
class TModalScript {
public:
    using TAnswer = std::function<void(QWidget* modal)>;
    explicit TModalScript(std::vector<TAnswer> answers);
    ~TModalScript();

    std::vector<TShownModal> Shown;
    size_t Unused() const { return FAnswers.size(); }
    // Answers the modal windows open now, and each that opens in answer to one, and returns
    // once none is open, serving events only while a window becomes active: a command opens
    // its window and returns at once, and what follows the answer is done when it closes.
    void AnswerOpen();

private:
    void Poll();

    std::deque<TAnswer> FAnswers;
    QTimer FTimer;
};

// Answers: the OK or Cancel button of a box or the dialog, Esc, or a text typed into the dialog
// and accepted.
TModalScript::TAnswer PressOk();
TModalScript::TAnswer PressCancel();
TModalScript::TAnswer PressEscape();
TModalScript::TAnswer EnterValue(const QString& text);

// The desktop's xdg-open while it lives: PATH holds only a stand-in that logs the file it is
// asked to open and exits with `exitCode` (0: a program took the file; 3, as xdg-open says it:
// no program for it), after `seconds` (a launcher that waits until the page is closed). Without
// a code PATH holds no xdg-open at all. On Windows the file goes to a logger for a code of 0,
// and to no program otherwise. One file a system (DesktopOpenerPosix.cpp, ...Windows.cpp).
class TDesktopOpener {
public:
    explicit TDesktopOpener(std::optional<int> exitCode, int seconds = 0);
    ~TDesktopOpener();
    TDesktopOpener(const TDesktopOpener&) = delete;
    TDesktopOpener& operator=(const TDesktopOpener&) = delete;

    // The files asked for so far, one per call.
    QStringList Opened() const;

private:
    QTemporaryDir FDir;
    QByteArray FOldPath;               // POSIX
    std::unique_ptr<QObject> FHandler; // Windows
};

// Each test starts without a settings file and leaves none behind; OpenForm builds the window
// over whatever file the test has written.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // As the program entry does it: the window, then the dialog; then shown and active. The
    // pacing steps once (the title banner) and then never again, and the sound is recorded
    // instead of played unless another is given.
    void OpenForm(std::unique_ptr<TGameSound> sound = std::make_unique<TRecordingSound>());
    // As the program ends: the dialog, then the window (which saves the settings).
    void CloseForm();

    // Enters a game directly, with the given counts.
    void StartGame(int32_t forks = 0, int32_t dishes = 8);

    // Mouse and keys through the window system, at play-field coordinates, once the window is
    // active.
    void WaitActive();
    QPoint WindowPoint(int x, int y) const;
    void Press(Qt::MouseButton button, int x, int y);
    void Release(Qt::MouseButton button, int x, int y);
    void Click(Qt::MouseButton button, int x, int y);
    void DoubleClick(int x, int y);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // A point of the field under one dish alone and no fork (a click there scores one point),
    // and one under neither.
    QPoint DishPoint() const;
    QPoint BareTablePoint() const;

    TRecordingSound* Sound = nullptr; // the window's, when it records
    uint32_t Now = 1000000;           // the clock the pacing reads, in ms; never moves
    bool Paced = false;               // the pacing has read the clock since the window opened
};
