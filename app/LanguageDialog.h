// The chooser of Help > Language...: the desktop's language, English, or one of the shipped
// languages, each by its own name.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QListWidget;

class TLanguageDialog : public QDialog {
    Q_OBJECT

public:
    explicit TLanguageDialog(QWidget* parent);

    // Shows the dialog modally with `setting` chosen (Languages.h: "" for the desktop's
    // language, "en" or a shipped code). Calls `chosen` with the setting chosen with OK, Enter
    // or a double click, and not at all on Cancel, Esc or the close box, once the dialog has
    // closed; the call itself returns at once (Modal.h).
    void ChooseLanguage(const QString& setting, std::function<void(const QString&)> chosen);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The texts in the language in force: the title and the row of the desktop's language (the
    // others are each in their own language).
    void RetranslateUi();

    QListWidget* languageList;
};
