// The program's one modal dialog: a prompt, a single-line edit box, OK and Cancel.
#include "app/ValueDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

TValueDialog* ValueDialog = nullptr;

namespace {

// The form was laid out at 120 pixels per inch; Qt's logical pixels are 96 per inch (it scales
// them to the screen itself), so every design pixel is 0.8 of a logical one.
int Scaled(int designPixels) {
    return qRound(designPixels * 0.8);
}

QRect DesignRect(int left, int top, int width, int height) {
    return QRect(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

} // namespace

TValueDialog::TValueDialog(QWidget* parent)
    : QDialog(parent), Button1(new QPushButton(tr("OK"), this)),
      Button2(new QPushButton(tr("Cancel"), this)), Label1(new QLabel(this)),
      Edit1(new QLineEdit(this)) {
    // A dialog frame: a title and a close box, neither resizable nor minimisable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);
    setFixedSize(Scaled(449), Scaled(121));

    Button1->setGeometry(DesignRect(344, 8, 97, 33));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Esc and the close box reject through QDialog itself.
    Button2->setGeometry(DesignRect(344, 48, 97, 33));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    Label1->setGeometry(DesignRect(8, 8, 321, 73));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    Edit1->setGeometry(DesignRect(8, 88, 321, 25));

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit1);
}

bool TValueDialog::InputValue(const QString& caption, const QString& prompt, QString& value) {
    setWindowTitle(caption);
    Label1->setText(prompt);
    Edit1->setText(value);
    if (FLastFramePosition) {
        // Opens exactly where it closed, wherever the user moved it. QDialog centres itself on
        // every show unless the program placed it. Placing a hidden window that was shown
        // before depends on whether Qt still knows its old frame, which the window manager
        // takes away once it is hidden: the frame came back one title bar lower now and then.
        // A new native window is placed by its frame corner, exactly as at the first show.
        destroy();
        move(*FLastFramePosition);
    }
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted) value = Edit1->text();
    return accepted;
}

void TValueDialog::done(int result) {
    // Still shown, so the frame is known.
    FLastFramePosition = pos();
    QDialog::done(result);
}

void TValueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TValueDialog::FormShow() {
    Edit1->selectAll();
    Edit1->setFocus();
}
