// The chooser of Help > Language...: the desktop's language, English, or one of the shipped
// languages, each by its own name.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QListWidget;

class TLanguageDialog : public QDialog {
    Q_OBJECT

public:
    explicit TLanguageDialog(QWidget* parent);

    // Shows the dialog modally with `setting` chosen (Languages.h: "" for the desktop's
    // language, "en" or a shipped code). Returns the setting chosen with OK, Enter or a double
    // click; nothing on Cancel, Esc or the close box.
    std::optional<QString> ChooseLanguage(const QString& setting);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The texts in the language in force: the title and the row of the desktop's language (the
    // others are each in their own language).
    void RetranslateUi();

    QListWidget* languageList;
};
