// The program's one modal dialog: a prompt, a single-line edit box, OK and Cancel.
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TFramePlacer;

// Edits one value as text; the callers convert and range-limit it themselves. Digits of any
// script (Arabic-Indic, full-width, ...) become ASCII digits as they are typed. The main window
// keeps one instance and shows it again for every call.
class TValueDialog : public QDialog {
    Q_OBJECT

public:
    explicit TValueDialog(QWidget* parent);

    // Shows the dialog modally with the caption as its title, the prompt as its label and the
    // value in the edit box. Once it closes, calls `closed` with the edited text when the user
    // accepted with OK or Enter, or with null on Cancel, Esc or the close box; the call itself
    // returns at once (Modal.h).
    void InputValue(const QString& caption, const QString& prompt, const QString& value,
                    std::function<void(const QString*)> closed);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Selects the whole text of the edit box and focuses it, so typing replaces the value.
    void FormShow();
    // Places a dialog never shown before in the middle of its owner's screen.
    void CentreOnScreen();
    // Places the parts on the form as designed, grown where a text needs more room than the
    // English one: a wider button, a prompt with more lines or a longer word. Mirrored in a
    // right-to-left language.
    void Arrange();

    QPushButton* okButton; // the default button
    QPushButton* cancelButton;
    QLabel* promptLabel; // wraps at word boundaries; the form grows to hold it
    QLineEdit* valueEdit;
    // Puts the frame where it stood when the dialog last closed, at every show but the first.
    TFramePlacer* framePlacer;

    // Where the frame stood when the dialog last closed; none before the first show.
    std::optional<QPoint> lastFramePosition;
};
