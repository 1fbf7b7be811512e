// The value dialog, driven while it is open with key and mouse events.
#include "FormFixture.h"

#include "app/ValueDialog.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The dialog's parts, by the names it gives them.
template <class T> T* Part(QWidget& dialog, const char* name) {
    T* part = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}
QPushButton* Ok(QWidget& dialog) { return Part<QPushButton>(dialog, "okButton"); }
QPushButton* Cancel(QWidget& dialog) { return Part<QPushButton>(dialog, "cancelButton"); }
QLineEdit* Edit(QWidget& dialog) { return Part<QLineEdit>(dialog, "valueEdit"); }
QLabel* Prompt(QWidget& dialog) { return Part<QLabel>(dialog, "promptLabel"); }

// Calls InputValue and, once the dialog is active, runs drive while it is open. A drive
// that leaves the dialog open fails the test and cancels the dialog instead of hanging.
bool RunDialog(TValueDialog& dialog, const QString& caption, const QString& prompt, QString& value,
               const std::function<void()>& drive) {
    bool driven = false;
    QTimer::singleShot(0, &dialog, [&] {
        driven = true;
        if (QTest::qWaitForWindowActive(&dialog))
            drive();
        else
            ADD_FAILURE() << "the dialog never became active";
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.reject();
        }
    });
    bool accepted = false;
    dialog.InputValue(caption, prompt, value, [&](const QString* entered) {
        accepted = entered != nullptr;
        if (entered != nullptr) value = *entered;
    });
    // The dialog opens and InputValue returns; the answer comes once it is closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return driven && !dialog.isVisible(); }, 5000));
    return accepted;
}

enum class TFinish { ClickOk, PressEnter, ClickCancel, PressEscape, CloseBox };

void Finish(TValueDialog& dialog, TFinish how) {
    switch (how) {
    case TFinish::ClickOk: QTest::mouseClick(Ok(dialog), Qt::LeftButton); break;
    case TFinish::ClickCancel: QTest::mouseClick(Cancel(dialog), Qt::LeftButton); break;
    // Keys go to the edit box, which has the focus; the dialog handles what it passes on.
    case TFinish::PressEnter: QTest::keyClick(Edit(dialog), Qt::Key_Return); break;
    case TFinish::PressEscape: QTest::keyClick(Edit(dialog), Qt::Key_Escape); break;
    case TFinish::CloseBox: dialog.windowHandle()->close(); break;
    }
}

} // namespace

// One dialog serves every case, as in the program, so each case also shows that a call starts
// from the text passed in and not from what an earlier call left in the edit box.
TEST(ValueDialogTest, EditAndFinishTable) {
    struct TCase {
        const char* Name;
        QString Initial;
        bool Erase; // Backspace before typing
        QString Typed;
        TFinish How;
        bool Accepted;
        QString Result;
    };
    const TCase cases[] = {
        {"OK unchanged", "100", false, "", TFinish::ClickOk, true, "100"},
        {"typing replaces the selected text", "100", false, "250", TFinish::ClickOk, true, "250"},
        {"OK with an empty edit box", "8", true, "", TFinish::ClickOk, true, ""},
        {"Enter in the edit box accepts", "6", false, "12", TFinish::PressEnter, true, "12"},
        {"Cancel after editing", "100", false, "999", TFinish::ClickCancel, false, "100"},
        {"Esc after editing", "32", true, "", TFinish::PressEscape, false, "32"},
        {"close box after editing", "100", false, "abc", TFinish::CloseBox, false, "100"},
        {"OK with an empty text passed in", "", false, "", TFinish::ClickOk, true, ""},
    };
    TValueDialog dialog(nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString value = c.Initial;
        bool accepted = RunDialog(dialog, "Speed", "Enter game speed. (10-1000 ms)", value, [&] {
            EXPECT_EQ(dialog.windowTitle(), "Speed");
            EXPECT_EQ(Prompt(dialog)->text(), "Enter game speed. (10-1000 ms)");
            EXPECT_EQ(Edit(dialog)->text(), c.Initial);
            EXPECT_EQ(Edit(dialog)->selectedText(), c.Initial);
            EXPECT_EQ(QApplication::focusWidget(), Edit(dialog));
            if (c.Erase) QTest::keyClick(Edit(dialog), Qt::Key_Backspace);
            QTest::keyClicks(Edit(dialog), c.Typed);
            Finish(dialog, c.How);
        });
        EXPECT_EQ(accepted, c.Accepted);
        EXPECT_EQ(value, c.Result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(ValueDialogTest, OpensCentredThenWhereTheUserLeftIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Its owner, the main window, stands off the centre: the dialog is centred on the screen,
    // not over its owner.
    QWidget owner;
    owner.setGeometry(QRect(screen.topLeft() + QPoint(10, 10), QSize(200, 150)));
    owner.show();
    TValueDialog dialog(&owner);
    const QPoint moved = screen.topLeft() + QPoint(23, 41);
    QString value = "1";

    RunDialog(dialog, "Fork Count", "Enter fork count. (0-32)", value, [&] {
        QPoint offset = dialog.frameGeometry().center() - screen.center();
        EXPECT_LE(offset.manhattanLength(), 2) << "first show centred on the screen";
        // A move through the window system, as the window manager reports a drag.
        dialog.windowHandle()->setPosition(moved);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.geometry().topLeft() == moved; }));
        Finish(dialog, TFinish::ClickOk);
    });
    for (TFinish how : {TFinish::ClickCancel, TFinish::ClickOk}) {
        RunDialog(dialog, "Fork Count", "Enter fork count. (0-32)", value, [&] {
            EXPECT_EQ(dialog.geometry().topLeft(), moved);
            Finish(dialog, how);
        });
    }
}

// Digits of other scripts, as Arabic, Japanese and Chinese keyboards type them, become the ASCII
// digits the file keeps; anything else stays as typed.
TEST(ValueDialogTest, DigitsOfEveryScriptBecomeAscii) {
    const struct {
        QString Typed;
        QString Result;
    } cases[] = {
        {QString::fromUtf8("\u0661\u0662"), "12"}, // Arabic-Indic
        {QString::fromUtf8("\u06F3\u06F0"), "30"}, // Extended Arabic-Indic
        {QString::fromUtf8("\uFF12\uFF10"), "20"}, // full-width
        {QString::fromUtf8("1\u0665x"), "15x"},    // mixed, with a letter kept
    };
    TValueDialog dialog(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Result.toStdString());
        QString value = "8";
        EXPECT_TRUE(RunDialog(dialog, "Dish Count", "Enter dish count. (1-32)", value, [&] {
            // Typed one character a key, as a keyboard of that script sends them.
            for (const QChar digit : c.Typed)
                QTest::sendKeyEvent(QTest::Click, Edit(dialog), Qt::Key_unknown, QString(digit),
                                    Qt::NoModifier);
            Finish(dialog, TFinish::PressEnter);
        }));
        EXPECT_EQ(value, c.Result);
    }
}

// In a right-to-left form the number starts where the line starts, at the right, as the prompt
// does; in a left-to-right one at the left.
TEST(ValueDialogTest, NumberStartsWhereTheLineStarts) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        TValueDialog dialog(nullptr);
        dialog.setLayoutDirection(direction);
        QString value = "250";
        RunDialog(dialog, "Speed", "Enter game speed. (10-1000 ms)", value, [&] {
            QLineEdit* edit = Edit(dialog);
            edit->end(false);
            const int endX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            EXPECT_EQ(endX > edit->width() / 2, direction == Qt::RightToLeft) << endX;
            Finish(dialog, TFinish::ClickOk);
        });
    }
}

// Shown again and again, whichever way it was closed and whichever caption it had, the dialog
// opens exactly where it first opened: its frame, not only its client area.
TEST(ValueDialogTest, ReopensExactlyWhereItWas) {
    TValueDialog dialog(nullptr);
    QString value = "1";
    std::optional<QRect> first;
    const std::pair<const char*, TFinish> shows[] = {
        {"Fork Count", TFinish::PressEnter}, {"Dish Count", TFinish::ClickOk},
        {"Speed", TFinish::PressEnter},      {"Fork Count", TFinish::PressEscape},
        {"Dish Count", TFinish::CloseBox},   {"Speed", TFinish::ClickCancel},
        {"Fork Count", TFinish::PressEnter},
    };
    for (const auto& [caption, how] : shows) {
        SCOPED_TRACE(caption);
        RunDialog(dialog, caption, "Enter a value.", value, [&] {
            const QRect frame = dialog.frameGeometry();
            if (!first) first = frame;
            EXPECT_EQ(frame, *first);
            EXPECT_EQ(dialog.geometry().topLeft(), dialog.windowHandle()->position());
            Finish(dialog, how);
        });
    }
}

// The English form as designed at 120 pixels per inch, in logical pixels.
TEST(ValueDialogTest, EnglishFormAsDesigned) {
    TValueDialog dialog(nullptr);
    QString value = "6";
    RunDialog(dialog, "Fork Count", "Enter fork count. (0-32)", value, [&] {
        EXPECT_EQ(dialog.size(), QSize(359, 97));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "not resizable";
        EXPECT_EQ(Ok(dialog)->geometry(), QRect(275, 6, 78, 26));
        EXPECT_EQ(Cancel(dialog)->geometry(), QRect(275, 38, 78, 26));
        EXPECT_EQ(Prompt(dialog)->geometry(), QRect(6, 6, 257, 58));
        EXPECT_EQ(Edit(dialog)->geometry(), QRect(6, 70, 257, 20));
        Finish(dialog, TFinish::ClickOk);
    });
}

// A prompt that needs more room makes the form larger instead of being cut off, and the next
// short one brings the designed form back.
TEST(ValueDialogTest, LongPromptGrowsTheForm) {
    TValueDialog dialog(nullptr);
    const QSize designed = dialog.size();
    const struct {
        const char* Name;
        QString Prompt;
        bool Wider, Taller;
    } cases[] = {
        {"many words", QString("Enter a value that needs many words to explain. ").repeated(12),
         false, true},
        {"one word longer than the line", QString("Zahl").repeated(30) + " (0-32)", true, false},
        {"short again", "Enter dish count. (1-32)", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString value = "5";
        RunDialog(dialog, "Dish Count", c.Prompt, value, [&] {
            EXPECT_EQ(ClippedParts(&dialog), std::vector<std::string>{});
            EXPECT_EQ(dialog.width() > designed.width(), c.Wider);
            EXPECT_EQ(dialog.height() > designed.height(), c.Taller);
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "not resizable";
            Finish(dialog, TFinish::PressEnter);
        });
        EXPECT_EQ(value, "5");
    }
}

// Right to left the form is the mirror image: the buttons on the left, the prompt on the right.
TEST(ValueDialogTest, MirroredRightToLeft) {
    TValueDialog dialog(nullptr);
    dialog.setLayoutDirection(Qt::RightToLeft);
    QString value = "6";
    RunDialog(dialog, "Fork Count", "Enter fork count. (0-32)", value, [&] {
        EXPECT_EQ(Ok(dialog)->geometry(), QRect(359 - 275 - 78, 6, 78, 26));
        EXPECT_EQ(Prompt(dialog)->geometry(), QRect(359 - 6 - 257, 6, 257, 58));
        EXPECT_EQ(Edit(dialog)->geometry(), QRect(359 - 6 - 257, 70, 257, 20));
        Finish(dialog, TFinish::ClickOk);
    });
}

// The prompt labels the edit box, so a screen reader reads it with the field.
TEST(ValueDialogTest, PromptLabelsTheEditBox) {
    TValueDialog dialog(nullptr);
    QString value = "6";
    RunDialog(dialog, "Fork Count", "Enter fork count. (0-32)", value, [&] {
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Edit(dialog));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(QAccessible::Name), "Enter fork count. (0-32)");
        const auto labels = edit->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), Prompt(dialog));
        Finish(dialog, TFinish::PressEscape);
    });
}
