// The main window's menu commands and their message boxes.
#include "app/GameForm.h"

#include "app/MessageBox.h"
#include "platform/Application.h"
#include "platform/Convert.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

QString HelpFileName() { return TApplication::ExeDir() + QStringLiteral("Help/index.html"); }

const TGameForm::TNumberOption TGameForm::ForkCountOption = {
    QT_TR_NOOP("Fork Count"), QT_TR_NOOP("Enter fork count. (%1-%2)"), ForkCountRange,
    [](const TGameForm&) { return GameSystem->Options.ForkCount; },
    [](TGameForm&, int32_t value) { GameSystem->Options.ForkCount = value; }};
const TGameForm::TNumberOption TGameForm::DishCountOption = {
    QT_TR_NOOP("Dish Count"), QT_TR_NOOP("Enter dish count. (%1-%2)"), DishCountRange,
    [](const TGameForm&) { return GameSystem->Options.DishCount; },
    [](TGameForm&, int32_t value) { GameSystem->Options.DishCount = value; }};
const TGameForm::TNumberOption TGameForm::SpeedOption = {
    QT_TR_NOOP("Speed"), QT_TR_NOOP("Enter game speed. (%1-%2 ms)"), SpeedRange,
    [](const TGameForm& form) { return form.Speed(); },
    [](TGameForm& form, int32_t value) { form.SetSpeed(value); }};

void TGameForm::NewGame() { GameSystem->SetMode(gmReady); }

void TGameForm::ShowStatus() {
    MessageBox(tr("High-Score: %1").arg(GameSystem->HighScore), tr("Status"),
               MB_OK + MB_ICONINFORMATION);
}

void TGameForm::ClearHighScore() {
    if (MessageBox(tr("Clearing high-score.\r\n\r\nSure?"), tr("Clear"),
                   MB_OKCANCEL + MB_ICONQUESTION) == IDOK)
        GameSystem->HighScore = 0;
}

void TGameForm::EditNumberOption(const TNumberOption& option) {
    const int32_t current = option.Get(*this);
    QString text = QString::number(current);
    // Plain arg(): the range's digits are ASCII in every language.
    const QString prompt = tr(option.Prompt).arg(option.Range.Low).arg(option.Range.High);
    if (!valueDialog) valueDialog = std::make_unique<TValueDialog>();
    if (valueDialog->InputValue(tr(option.Caption), prompt, text)) {
        // Text that is no number keeps the current value, which is then pulled into range too.
        int32_t value = current;
        if (!TryStrToInt(text.toStdString(), value)) value = current;
        option.Set(*this, std::clamp(value, option.Range.Low, option.Range.High));
    }
    UpdateMenuChecks();
}

// A click on a checkable item toggles its mark by itself; each command sets it from the switch.
void TGameForm::ToggleSenseMouseUp() {
    SetSenseMouseUp(!SenseMouseUp());
    UpdateMenuChecks();
}

void TGameForm::ToggleRestorePosition() {
    SetRestorePosition(!RestorePosition());
    UpdateMenuChecks();
}

void TGameForm::TogglePlaySound() {
    GameSound->Enabled = !GameSound->Enabled;
    UpdateMenuChecks();
}

void TGameForm::ConfirmDefaults() {
    if (MessageBox(tr("Applying default settings.\r\n\r\nHigh-score will be cleared.\r\n\r\nSure?"),
                   tr("Default"), MB_OKCANCEL + MB_ICONQUESTION) == IDOK)
        ApplyDefaults();
}

void TGameForm::Exit() { close(); }

void TGameForm::ShowHelp() {
    if (MessageBox(tr("Opening HTML help file.\r\n\r\nSure?"), tr("Help"),
                   MB_OKCANCEL + MB_ICONQUESTION) != IDOK)
        return;
    // The desktop's open call reports success even for a missing file, so look first.
    const QString path = HelpFileName();
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    MessageBox(tr("Failed to open help file: %1").arg(path), Application->Title(),
               MB_OK + MB_ICONWARNING);
}

void TGameForm::ShowTips() { MessageBox(TipsText(), tr("Tips"), MB_OK + MB_ICONINFORMATION); }

void TGameForm::ShowAbout() { MessageBox(AboutText(), tr("About"), MB_OK + MB_ICONINFORMATION); }
