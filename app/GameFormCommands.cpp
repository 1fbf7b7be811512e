// The main window's menu commands and their message boxes.
#include "app/GameForm.h"

#include "app/HelpViewer.h"
#include "app/LanguageDialog.h"
#include "app/Languages.h"
#include "app/MessageBox.h"
#include "app/ValueDialog.h"
#include "platform/Application.h"
#include "platform/Documents.h"
#include "platform/Files.h"
#include "settings/format/Convert.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

QStringList HelpFileNames(const QString& language) {
    const QString folder = TApplication::ExeDir() + QStringLiteral("Help/");
    QStringList pages;
    if (!language.isEmpty())
        pages.append(folder + QStringLiteral("index.") + language + QStringLiteral(".html"));
    pages.append(folder + QStringLiteral("index.html"));
    return pages;
}

QString HelpFileName() {
    const QStringList pages = HelpFileNames(LanguageInUse());
    for (const QString& page : pages)
        if (QFileInfo(page).isFile()) return page;
    return pages.last();
}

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
    TMessageBox::Show(tr("High-Score: %1").arg(GameSystem->HighScore), tr("Status"),
                      TMessageBox::mbOk + TMessageBox::mbIconInformation);
}

void TGameForm::ClearHighScore() {
    TMessageBox::Show(tr("Clearing high-score.\r\n\r\nSure?"), tr("Clear"),
                      TMessageBox::mbOkCancel + TMessageBox::mbIconQuestion,
                      [this](TMessageBox::TResult answer) {
                          if (answer != TMessageBox::idOk) return;
                          GameSystem->HighScore = 0;
                          // The result screen states the high score to a screen reader.
                          UpdateFieldTexts();
                      });
}

void TGameForm::EditNumberOption(const TNumberOption& option) {
    const int32_t current = option.Get(*this);
    QString text = QString::number(current);
    // Plain arg(): the range's digits are ASCII in every language.
    const QString prompt = tr(option.Prompt).arg(option.Range.Low).arg(option.Range.High);
    if (valueDialog == nullptr) valueDialog = new TValueDialog(this);
    valueDialog->InputValue(
        tr(option.Caption), prompt, text, [this, &option, current](const QString* entered) {
            if (entered != nullptr) {
                // Text that is no number keeps the current value, which is then pulled into
                // range too.
                int32_t value = current;
                if (!TryStrToInt(entered->toStdString(), value)) value = current;
                option.Set(*this, std::clamp(value, option.Range.Low, option.Range.High));
            }
            UpdateMenuChecks();
        });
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
    TMessageBox::Show(
        tr("Applying default settings.\r\n\r\nHigh-score will be cleared.\r\n\r\nSure?"),
        tr("Default"), TMessageBox::mbOkCancel + TMessageBox::mbIconQuestion,
        [this](TMessageBox::TResult answer) {
            if (answer != TMessageBox::idOk) return;
            ApplyDefaults();
            UpdateFieldTexts();
        });
}

void TGameForm::Exit() { close(); }

void TGameForm::ShowHelp() {
    TMessageBox::Show(tr("Opening HTML help file.\r\n\r\nSure?"), tr("Help"),
                      TMessageBox::mbOkCancel + TMessageBox::mbIconQuestion,
                      [this](TMessageBox::TResult answer) {
                          if (answer == TMessageBox::idOk) OpenHelp();
                      });
}

void TGameForm::OpenHelp() {
    // A web page fetches the help pages the first time they are asked for.
    WhenFilesAtHand(HelpFileNames(LanguageInUse()), this, [this] {
        // A page that is missing or cannot be read is reported, whoever was to show it.
        const QString path = HelpFileName();
        QFile page(path);
        if (!QFileInfo(path).isFile() || !page.open(QIODevice::ReadOnly)) {
            TMessageBox::Show(tr("Failed to open help file: %1").arg(path), Application->Title(),
                              TMessageBox::mbOk + TMessageBox::mbIconWarning);
            return;
        }
        // Where the desktop has no program for the page, the game shows it itself.
        OpenDocument(path, this, [this] { ShowHelpViewer(); });
    });
}

void TGameForm::ShowHelpViewer() {
    // The viewer follows the language in use, as the page chosen here does.
    if (helpViewer == nullptr) helpViewer = new THelpViewer(HelpFileName, this);
    helpViewer->ShowPage();
}

void TGameForm::ShowTips() {
    TMessageBox::Show(TipsText(), tr("Tips"), TMessageBox::mbOk + TMessageBox::mbIconInformation);
}

void TGameForm::ShowAbout() {
    TMessageBox::Show(AboutText(), tr("About"), TMessageBox::mbOk + TMessageBox::mbIconInformation);
}

void TGameForm::ChooseLanguage() {
    // The chooser names each language in its own script, and a language needs its files: a web
    // page fetches both the first time they are wanted (a desktop has them at once).
    WhenFilesAtHand(LanguageNameFiles(), this, [this] {
        if (languageDialog == nullptr) languageDialog = new TLanguageDialog(this);
        languageDialog->ChooseLanguage(
            chosenLanguage.value_or(settings.Load().Language), [this](const QString& choice) {
                chosenLanguage = choice;
                const QString language = LanguageForSetting(choice);
                WhenFilesAtHand(LanguageFiles(language) + HelpFileNames(language), this,
                                [this, choice, language] {
                                    // A choice made while these files were on their way wins.
                                    if (chosenLanguage != choice) return;
                                    UseLanguage(language);
                                    // At once: the windows hear of it before the player sees
                                    // the next frame.
                                    QCoreApplication::sendPostedEvents(nullptr,
                                                                       QEvent::LanguageChange);
                                });
            });
    });
}
