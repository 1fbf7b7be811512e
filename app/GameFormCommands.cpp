// The main window's menu commands and their message boxes.
#include "app/GameForm.h"

#include "app/MessageBox.h"
#include "app/ValueDialog.h"
#include "game/GameSystem.h"
#include "platform/Application.h"
#include "platform/Convert.h"
#include "view/GameSound.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// The three options edited as numbers, by the code of their command.
struct TNumberOption {
    const char* Caption;
    const char* Prompt;
    int32_t Low;
    int32_t High;
};
constexpr TNumberOption NumberOptions[3] = {
    {"Fork Count", "Enter fork count. (0-32)", 0, 32},
    {"Dish Count", "Enter dish count. (1-32)", 1, 32},
    {"Speed", "Enter game speed. (10-1000 ms)", 10, 1000},
};

} // namespace

void TGameForm::MenuItemClick(QObject* Sender) {
    // No command ever acts on a game in progress.
    AbortGame();
    if (Sender == New_MenuItem || Sender == NewP_MenuItem) {
        NewGame();
    } else if (Sender == Status_MenuItem || Sender == StatusP_MenuItem) {
        ShowInfo(0);
    } else if (Sender == Clear_MenuItem) {
        ClearHighScore();
    } else if (Sender == Exit_MenuItem) {
        close();
    } else if (Sender == Help2_MenuItem) {
        ShowInfo(1);
    } else if (Sender == Tips_MenuItem) {
        ShowInfo(2);
    } else if (Sender == About_MenuItem) {
        ShowInfo(3);
    } else {
        const QAction* options[] = {ForkCount_MenuItem,       DishCount_MenuItem,
                                    Speed_MenuItem,           SenseMouseUp_MenuItem,
                                    RestorePosition_MenuItem, PlaySound_MenuItem,
                                    Default_MenuItem};
        for (int code = 0; code < 7; ++code)
            if (Sender == options[code]) EditOption(code);
    }
}

void TGameForm::NewGame() { GameSystem->SetMode(gmReady); }

void TGameForm::ClearHighScore() {
    if (MessageBox(QStringLiteral("Clearing high-score.\r\n\r\nSure?"), QStringLiteral("Clear"),
                   MB_OKCANCEL + MB_ICONQUESTION) == IDOK)
        GameSystem->HighScore = 0;
}

void TGameForm::EditOption(int code) {
    if (code >= 0 && code <= 2) {
        const TNumberOption& option = NumberOptions[code];
        const int32_t current = code == 0   ? GameSystem->Options.ForkCount
                                : code == 1 ? GameSystem->Options.DishCount
                                            : Speed();
        QString text = QString::number(current);
        if (!ValueDialog->InputValue(QString::fromLatin1(option.Caption),
                                     QString::fromLatin1(option.Prompt), text))
            return;
        // Text that is no number keeps the current value, which is then pulled into range too.
        int32_t value = current;
        if (!TryStrToInt(text.toStdString(), value)) value = current;
        value = Clamp(value, option.Low, option.High);
        TGameOptions options = GameSystem->Options;
        if (code == 0) options.ForkCount = value;
        if (code == 1) options.DishCount = value;
        GameSystem->Options.ForkCount = options.ForkCount;
        GameSystem->Options.DishCount = options.DishCount;
        if (code == 2) SetSpeed(value);
    } else if (code == 3) {
        SetSenseMouseUp(!SenseMouseUp());
    } else if (code == 4) {
        SetRestorePosition(!RestorePosition());
    } else if (code == 5) {
        GameSound->Enabled = !GameSound->Enabled;
    } else if (code == 6) {
        if (MessageBox(QStringLiteral("Applying default settings.\r\n\r\nHigh-score will be "
                                      "cleared.\r\n\r\nSure?"),
                       QStringLiteral("Default"), MB_OKCANCEL + MB_ICONQUESTION) == IDOK)
            ApplyDefaults();
    }
    // Also puts back a check mark that a declined or cancelled click toggled by itself.
    UpdateMenuChecks();
}

void TGameForm::ShowInfo(int code) {
    switch (code) {
    case 0:
        MessageBox(QStringLiteral("High-Score: ") + QString::number(GameSystem->HighScore),
                   QStringLiteral("Status"), MB_OK + MB_ICONINFORMATION);
        break;
    case 1: {
        if (MessageBox(QStringLiteral("Opening HTML help file.\r\n\r\nSure?"),
                       QStringLiteral("Help"), MB_OKCANCEL + MB_ICONQUESTION) != IDOK)
            return;
        // The desktop's open call reports success even for a missing file, so look first.
        const QString path = HelpFileName();
        if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return;
        MessageBox(QStringLiteral("Failed to open help file: ") + path, Application->Title(),
                   MB_OK + MB_ICONWARNING);
        break;
    }
    case 2:
        MessageBox(TipsText, QStringLiteral("Tips"), MB_OK + MB_ICONINFORMATION);
        break;
    case 3:
        MessageBox(AboutText, QStringLiteral("About"), MB_OK + MB_ICONINFORMATION);
        break;
    default:
        break;
    }
}
