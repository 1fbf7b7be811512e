// The program's one modal dialog: a prompt, a single-line edit box, OK and Cancel.
#include "app/ValueDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

namespace {

// The form was laid out at 120 pixels per inch; Qt's logical pixels are 96 per inch (it scales
// them to the screen itself), so every design pixel is 0.8 of a logical one.
int Scaled(int designPixels) { return qRound(designPixels * 0.8); }

QRect DesignRect(int left, int top, int width, int height) {
    return QRect(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

} // namespace

TValueDialog::TValueDialog(QWidget* parent)
    : QDialog(parent), okButton(new QPushButton(tr("OK"), this)),
      cancelButton(new QPushButton(tr("Cancel"), this)), promptLabel(new QLabel(this)),
      valueEdit(new QLineEdit(this)) {
    // A dialog frame: a title and a close box, neither resizable nor minimisable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);
    setFixedSize(Scaled(449), Scaled(121));

    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(DesignRect(344, 8, 97, 33));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // Esc and the close box reject through QDialog itself.
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(DesignRect(344, 48, 97, 33));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setGeometry(DesignRect(8, 8, 321, 73));
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    promptLabel->setWordWrap(true);
    // Assistive technology reads the prompt as the edit box's label.
    promptLabel->setBuddy(valueEdit);

    valueEdit->setObjectName(QStringLiteral("valueEdit"));
    valueEdit->setGeometry(DesignRect(8, 88, 321, 25));

    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, valueEdit);
}

bool TValueDialog::InputValue(const QString& caption, const QString& prompt, QString& value) {
    setWindowTitle(caption);
    promptLabel->setText(prompt);
    valueEdit->setText(value);
    if (lastFramePosition) {
        // Opens exactly where it closed, wherever the user moved it. QDialog centres itself on
        // every show unless the program placed it. Placing a hidden window that was shown
        // before depends on whether Qt still knows its old frame, which the window manager
        // takes away once it is hidden: the frame came back one title bar lower now and then.
        // A new native window is placed by its frame corner, exactly as at the first show.
        destroy();
        move(*lastFramePosition);
    }
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted) value = valueEdit->text();
    return accepted;
}

void TValueDialog::done(int result) {
    // Still shown, so the frame is known.
    lastFramePosition = pos();
    QDialog::done(result);
}

void TValueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TValueDialog::FormShow() {
    valueEdit->selectAll();
    valueEdit->setFocus();
}
