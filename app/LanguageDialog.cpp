// The language chooser.
#include "app/LanguageDialog.h"

#include "app/Languages.h"
#include "app/Modal.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Where each row keeps the setting it stands for.
constexpr int SettingRole = Qt::UserRole;
} // namespace

TLanguageDialog::TLanguageDialog(QWidget* parent)
    : QDialog(parent), languageList(new QListWidget(this)) {
    setObjectName(QStringLiteral("languageDialog"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button listed here are requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    languageList->setObjectName(QStringLiteral("languageList"));
    auto addRow = [this](const QString& name, const QString& setting) {
        auto* row = new QListWidgetItem(name, languageList);
        row->setData(SettingRole, setting);
    };
    // Must stay the first row: RetranslateUi and ChooseLanguage reach it as row 0. Its text is
    // filled in by RetranslateUi, and its empty setting stands for the desktop's language.
    addRow(QString(), QString());
    // English first among the languages: the one every player can fall back on.
    addRow(QStringLiteral("English"), QStringLiteral("en"));
    for (const TLanguage& language : ShippedLanguages()) addRow(language.Name, language.Code);
    // Comes before the measuring below, which would otherwise see row 0 without its text.
    RetranslateUi();
    // Every row in view, none cut off: a name in another script may stand taller.
    int rows = 0;
    for (int i = 0; i < languageList->count(); ++i) rows += languageList->sizeHintForRow(i);
    languageList->setMinimumHeight(rows + 2 * languageList->frameWidth());
    languageList->setMinimumWidth(languageList->sizeHintForColumn(0) +
                                  2 * languageList->frameWidth() + 16);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(languageList, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(languageList);
    layout->addWidget(buttons);
    // Keeps the dialog at its layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TLanguageDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TLanguageDialog::RetranslateUi() {
    setWindowTitle(tr("Language"));
    languageList->item(0)->setText(tr("System language"));
}

void TLanguageDialog::ChooseLanguage(const QString& setting,
                                     std::function<void(const QString&)> chosen) {
    // Row 0 stands unless a row matches: "de" moves the choice to row 2, while an unknown code
    // stays on the system language, just as LanguageForSetting treats it.
    languageList->setCurrentRow(0);
    for (int i = 0; i < languageList->count(); ++i)
        if (languageList->item(i)->data(SettingRole).toString() == setting)
            languageList->setCurrentRow(i);
    languageList->setFocus();
    // The callback reads the list through this when the dialog closes, which in a web page is
    // after this call has returned, so the dialog must live until then.
    RunModal(*this, [this, chosen = std::move(chosen)](int result) {
        if (result != QDialog::Accepted || languageList->currentItem() == nullptr) return;
        if (chosen) chosen(languageList->currentItem()->data(SettingRole).toString());
    });
}
