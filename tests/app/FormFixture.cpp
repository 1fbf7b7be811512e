// The main window under test.
#include "FormFixture.h"

#include "app/GameForm.h"
#include "app/Languages.h"
#include "app/PlayField.h"
#include "app/ValueDialog.h"
#include "platform/Application.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

// Drives the real main window from tests and watches what it does. FormTest::OpenForm builds the
// window into the global GameForm, which the lookup and input helpers dereference, so it must run
// before them and CloseForm after them. Mouse and key helpers first make the window active, then
// turn play-field coordinates into window coordinates and send the event to the native window.
// TModalScript polls from a timer for modal windows, records what each showed and runs the next
// queued answer on it. The settings helpers work on the real file beside the test program, so
// tests sharing that folder must not run at once.
QString SettingsPath() { return TApplication::ExeDir() + QStringLiteral("Settings.ini"); }

std::optional<QByteArray> ReadSettings() {
    QFile file(SettingsPath());
    // An empty file gives an empty array, not nullopt; a file that cannot be opened counts as
    // missing.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void WriteSettings(const QByteArray& bytes) {
    QFile file(SettingsPath());
    // A failed ASSERT leaves this function alone; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void RemoveSettings() {
    const QString path = SettingsPath();
    // Windows refuses to delete a read-only file, so write access comes back first. With nothing
    // at the path both calls fail without effect.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// ---- languages and layouts

std::vector<std::string> ClippedParts(QWidget* dialog) {
    std::vector<std::string> clipped;
    const QRect form = dialog->rect();
    const auto* prompt = DialogPart<QLabel>(dialog, "promptLabel");
    const QRect inside = prompt->contentsRect();
    // Wraps at the label's inner width with practically unlimited height, so the full height
    // needed is measured. A single word too long to wrap shows up as excess width instead.
    const QRect wrapped = prompt->fontMetrics().boundingRect(
        QRect(0, 0, inside.width(), 100000), int(prompt->alignment()) | Qt::TextWordWrap,
        prompt->text());
    if (wrapped.width() > inside.width() || wrapped.height() > inside.height())
        clipped.push_back("promptLabel");
    for (const char* name : {"okButton", "cancelButton"}) {
        auto* button = DialogPart<QPushButton>(dialog, name);
        QStyleOptionButton option;
        option.initFrom(button);
        // initFrom fills in just the general widget state. The default-button flags are added by
        // hand because a style may reserve room for that frame, which narrows the label.
        option.features =
            button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect label =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The ampersand marks the shortcut letter and takes no room: "&OK" is measured as "OK".
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (button->fontMetrics().horizontalAdvance(text) > label.width()) clipped.push_back(name);
    }
    const std::vector<QWidget*> parts = {DialogPart<QLabel>(dialog, "promptLabel"),
                                         DialogPart<QLineEdit>(dialog, "valueEdit"),
                                         DialogPart<QPushButton>(dialog, "okButton"),
                                         DialogPart<QPushButton>(dialog, "cancelButton")};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string name = parts[i]->objectName().toStdString();
        if (!form.contains(parts[i]->geometry())) clipped.push_back(name + " outside the form");
        // Starting at i + 1 compares each pair once, six pairs for the four parts, and never a
        // part with itself.
        for (size_t j = i + 1; j < parts.size(); ++j)
            if (parts[i]->geometry().intersects(parts[j]->geometry()))
                clipped.push_back(name + " overlaps " + parts[j]->objectName().toStdString());
    }
    return clipped;
}

TLanguageInForce::TLanguageInForce(const QString& code) {
    SetTranslationsDir(BinaryDir() + QStringLiteral("translations"));
    Loaded = UseLanguage(code);
    // Delivers the queued language changes to all objects now, so windows already open have their
    // new texts when the constructor returns, without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TLanguageInForce::~TLanguageInForce() {
    UseLanguage(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// ---- modal script

TModalScript::TModalScript(std::vector<TAnswer> answers)
    : FAnswers(answers.begin(), answers.end()) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    FTimer.start(2);
}

TModalScript::~TModalScript() { FTimer.stop(); }

void TModalScript::AnswerOpen() {
    // Each pass answers one window, or presses Esc in one left without an answer; a window
    // that stays open through that many passes more fails the test rather than hang it.
    for (size_t passes = FAnswers.size() + 3;; --passes) {
        // With one answer the count starts at 4: up to four polls, the answer and three presses of
        // Esc, before a window still open is reported.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (passes == 0) {
            ADD_FAILURE() << "a modal window stays open: " << modal->windowTitle().toStdString();
            return;
        }
        Poll();
    }
}

void TModalScript::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // An answered window hides at once, so a visible one always waits for an answer.
    if (modal == nullptr || !modal->isVisible()) return;
    // Waiting for activation and running the answer both serve events. A running timer would enter
    // Poll again for the same window and spend the next answer on it.
    FTimer.stop();
    TShownModal shown;
    if (auto* dialog = qobject_cast<TValueDialog*>(modal)) {
        shown.IsDialog = true;
        shown.Text = DialogPart<QLabel>(dialog, "promptLabel")->text();
        shown.Value = DialogPart<QLineEdit>(dialog, "valueEdit")->text();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown.Text = box->text();
        shown.Icon = box->icon();
        shown.Buttons = box->standardButtons();
    }
    shown.Title = modal->windowTitle();
    // Recorded before the answer runs, since the answer may close the window or change its texts.
    Shown.push_back(shown);
    if (!QTest::qWaitForWindowActive(modal))
        ADD_FAILURE() << "the modal window never became active";
    if (FAnswers.empty()) {
        ADD_FAILURE() << "unexpected modal window: " << shown.Title.toStdString();
        PressEscape()(modal);
    } else {
        TAnswer answer = FAnswers.front();
        // Taken off the queue before it runs, so Unused() is already right for whatever the answer
        // sets off.
        FAnswers.pop_front();
        answer(modal);
    }
    // Polling resumes only after the answer returns, so an answer must not itself block inside
    // another modal window.
    FTimer.start(2);
}

namespace {

// Null for any other kind of window, and for a message box that lacks the standard button asked
// for.
QAbstractButton* ButtonOf(QWidget* modal, bool ok) {
    if (auto* dialog = qobject_cast<TValueDialog*>(modal))
        return DialogPart<QPushButton>(dialog, ok ? "okButton" : "cancelButton");
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel);
    return nullptr;
}

void PressButton(QWidget* modal, bool ok) {
    QAbstractButton* button = ButtonOf(modal, ok);
    if (button == nullptr) {
        ADD_FAILURE() << "no " << (ok ? "OK" : "Cancel") << " button";
        // Closed after the failure, so that the window does not stay up and block the rest of the
        // test.
        modal->close();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TModalScript::TAnswer PressOk() {
    return [](QWidget* modal) { PressButton(modal, true); };
}

TModalScript::TAnswer PressCancel() {
    return [](QWidget* modal) { PressButton(modal, false); };
}

TModalScript::TAnswer PressEscape() {
    return [](QWidget* modal) { QTest::keyClick(modal->windowHandle(), Qt::Key_Escape); };
}

TModalScript::TAnswer EnterValue(const QString& text) {
    // The text is captured by value because the answer runs later, when the caller's string may be
    // gone.
    return [text](QWidget* modal) {
        auto* dialog = qobject_cast<TValueDialog*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "expected the value dialog";
            PressEscape()(modal);
            return;
        }
        // setText replaces the whole content without key events and is not checked by a validator,
        // so text a user could not type can be tried too.
        DialogPart<QLineEdit>(dialog, "valueEdit")->setText(text);
        QTest::mouseClick(DialogPart<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    };
}

// ---- the desktop's opener

QStringList TDesktopOpener::Opened() const {
    QFile log(FDir.filePath(QStringLiteral("opened.log")));
    if (!log.open(QIODevice::ReadOnly)) return {};
    // Each entry ends in a newline, so "a.html\n" splits into "a.html" and an empty piece, which
    // is dropped.
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// ---- the window

TGameForm* GameForm = nullptr;

// A missing name fails the test but still returns null, so a caller that uses the result at once
// will crash.
QAction* Action(const char* name) {
    auto* action = GameForm->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << "no action " << name;
    return action;
}

QMenu* Menu(const char* name) {
    auto* menu = GameForm->findChild<QMenu*>(QLatin1String(name));
    EXPECT_NE(menu, nullptr) << "no menu " << name;
    return menu;
}

TPlayField* Field() { return GameForm->findChild<TPlayField*>(); }

void FormTest::SetUp() { RemoveSettings(); }

void FormTest::TearDown() {
    // Closing saves the settings, so the window must go before the file is removed. The check
    // covers tests that closed it themselves or never opened it.
    if (GameForm != nullptr) CloseForm();
    RemoveSettings();
}

void FormTest::OpenForm(std::unique_ptr<TGameSound> sound) {
    GameForm = new TGameForm(std::move(sound));
    // Stays null when the test passed a sound that does not record.
    Sound = dynamic_cast<TRecordingSound*>(GameSound);
    // The pacing thread's first call can only run once events are served, so it already
    // finds this clock, which stands still: it steps once, and never again.
    Paced = false;
    // The clock reads Now and Paced through this fixture, so the window must not outlive it.
    GameForm->SetClock([this] {
        Paced = true;
        return Now;
    });
    GameForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(GameForm));
    // That first step must be over before a test starts a game: in a game it would find the
    // pointer off the field and end the game.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Paced; }, 2000));
}

void FormTest::CloseForm() {
    delete GameForm;
    GameForm = nullptr;
    // The window frees its sound, so this pointer would dangle.
    Sound = nullptr;
}

void FormTest::StartGame(int32_t forks, int32_t dishes) {
    // The counts are written into the game's own options and remain there after this game.
    GameSystem->Options.ForkCount = forks;
    GameSystem->Options.DishCount = dishes;
    GameSystem->SetMode(gmReady);
    GameSystem->SetMode(gmPlaying);
}

void FormTest::WaitActive() {
    // The offscreen platform has no window manager to hand the activation back to the main
    // window when a box or popup it opened closes; a person would click it.
    if (GameForm->isActiveWindow()) return;
    GameForm->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(GameForm));
}

// The field lies below the menu bar: with a bar 22 pixels high, field point (5, 5) becomes (5,
// 27).
QPoint FormTest::WindowPoint(int x, int y) const { return Field()->mapTo(GameForm, QPoint(x, y)); }

void FormTest::Press(Qt::MouseButton button, int x, int y) {
    WaitActive();
    // Sent to the native window rather than to the field, so Qt itself picks the widget under the
    // point, as for real input.
    QTest::mousePress(GameForm->windowHandle(), button, Qt::NoModifier, WindowPoint(x, y));
}

void FormTest::Release(Qt::MouseButton button, int x, int y) {
    WaitActive();
    QTest::mouseRelease(GameForm->windowHandle(), button, Qt::NoModifier, WindowPoint(x, y));
}

void FormTest::Click(Qt::MouseButton button, int x, int y) {
    WaitActive();
    QTest::mouseClick(GameForm->windowHandle(), button, Qt::NoModifier, WindowPoint(x, y));
}

void FormTest::DoubleClick(int x, int y) {
    WaitActive();
    // Sends two whole presses and releases, so the game gets two clicks: on bare table, two marks.
    QTest::mouseDClick(GameForm->windowHandle(), Qt::LeftButton, Qt::NoModifier, WindowPoint(x, y));
}

void FormTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    WaitActive();
    QTest::keyClick(GameForm->windowHandle(), key, modifiers);
}

namespace {

// How many units of `kind` cover field point (x, y).
int UnitsAt(TUnitKind kind, int x, int y) {
    int count = 0;
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        const TGameUnit* unit = GameSystem->Units.Items(i);
        if (unit->Kind == kind && unit->HitTest(x, y)) ++count;
    }
    return count;
}

} // namespace

QPoint FormTest::DishPoint() const {
    // Dishes are dealt at random and may overlap, and a click takes every dish under it: the
    // point must lie under one dish alone. A dish's centre first, else any point of it.
    const auto alone = [](int x, int y) {
        return UnitsAt(ukDish, x, y) == 1 && UnitsAt(ukFork, x, y) == 0;
    };
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        const TGameUnit* unit = GameSystem->Units.Items(i);
        if (unit->Kind != ukDish) continue;
        const TRect& b = unit->Bounds;
        const QPoint centre((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
        if (alone(centre.x(), centre.y())) return centre;
        // Right and Bottom are exclusive. A point found here may belong to another dish reaching
        // into these bounds, which serves as well.
        for (int y = b.Top; y < b.Bottom; ++y)
            for (int x = b.Left; x < b.Right; ++x)
                if (alone(x, y)) return {x, y};
    }
    ADD_FAILURE() << "no dish on the field that another dish or a fork leaves uncovered";
    return {};
}

QPoint FormTest::BareTablePoint() const {
    // Tries a grid of points 10 pixels apart, row by row from the top left. On a 384 by 320 field
    // that is x from 5 to 375 and y from 5 to 315, 1216 points at most.
    for (int y = 5; y < GameRect.Bottom; y += 10)
        for (int x = 5; x < GameRect.Right; x += 10)
            if (UnitsAt(ukDish, x, y) == 0 && UnitsAt(ukFork, x, y) == 0) return {x, y};
    ADD_FAILURE() << "no bare table";
    return {};
}
